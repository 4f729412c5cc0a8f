/*
 * Takes the strips of pictures for a sheet: a clip is sampled at set times, an effect is played in
 * full once before it is shot, and a template is simply left to run. Each way first finds the
 * bounds of its subject and then uses them for the whole strip, so the pictures in a row share one
 * framing. Taking a picture stands in for a tick, and the loops that run in game time count it as
 * one.
 */
#include "playtest/sheet/Strips.h"

#include "engine/math/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/TrailRenderer.h"
#include "engine/skeleton/Skeleton.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

using namespace engine;

namespace playtest {
namespace {

Captions CaptionsFor(std::string_view name, const Strip& strip, float seconds) {
    // Only the first picture of a strip carries the name, cut to what follows the last slash.
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    return {strip.empty() ? std::string(name.substr(name.rfind('/') + 1)) : "", fmt::format("{:.2f} s", seconds), ""};
}

std::string EventsBetween(const Clip& clip, float after, float until) {
    std::string names;
    for (const ClipEvent& event : clip.Events())
        if (event.time > after && event.time <= until)
            names += fmt::format("{} {:.2f}  ", event.name, event.time);
    return names;
}

// One showing of an effect.
class EffectRun {
public:
    EffectRun(Stage& stage, const std::string& path, bool loops)
        : object(stage.Instantiate(path)), emitters(object->GetComponentsInChildren<ParticleEmitter>()) {
        CosmeticRandom() = RandomSource(); // every showing is the same, so one can be measured for the next
        // Trails and emitters that work by distance show nothing while standing still, so effects
        // with either are moved along.
        isFlown = static_cast<bool>(object->GetComponentInChildren<TrailRenderer>());
        for (const Ref<ParticleEmitter>& emitter : emitters) {
            // This can only turn looping on. An effect that loops by itself still does without the
            // flag.
            emitter->loop |= loops;
            emitter->Play(false);
            isFlown |= emitter->spacing > 0;
        }
    }
    ~EffectRun() { Destroy(object); }

    const SceneObject& Object() const { return *object; }
    int Ticks() const { return ticks; }
    bool IsOver() const {
        constexpr int SHORTEST = 30;
        constexpr int LONGEST = 240;
        const auto shows = [](const Ref<ParticleEmitter>& emitter) { return emitter->IsAlive(false); };
        // An effect that dies at tick 12 still runs to 30, and one that loops is cut off at 240.
        return ticks >= LONGEST || (ticks >= SHORTEST && std::ranges::none_of(emitters, shows));
    }
    // Call this once before each tick or picture, since the count gives both the time and the
    // position in flight.
    void BeforeTick() {
        constexpr float FLIGHT_SPEED = 900;
        ++ticks;
        if (isFlown)
            object->GetTransform()->SetPosition({-FLIGHT_SPEED * World::TICK * static_cast<float>(ticks), 0, 0});
    }

private:
    Ref<SceneObject> object;
    std::vector<Ref<ParticleEmitter>> emitters;
    bool isFlown = false;
    int ticks = 0;
};

} // namespace

Strip ShootClip(Studio& studio, Skeleton& skeleton, const Clip& clip, int frames) {
    skeleton.ClearTracks();
    // Time stands still for the skeleton, so the ticks of the studio cannot move the pose. Only
    // seek does.
    skeleton.timeScale = 0;
    Bounds bounds;
    studio.Measure(*skeleton.Owner(), bounds); // at rest too, so that most rows come out at one size
    const std::shared_ptr<TrackEntry> entry = skeleton.SetAnimation(0, clip, false);
    const auto seek = [&](int frame) {
        // The first picture shows the start and the last the very end: 8 pictures of a 1.4 second
        // clip are 0.2 seconds apart.
        entry->time = clip.Duration() * InverseLerp(0, static_cast<float>(frames - 1), static_cast<float>(frame));
        skeleton.Advance(0);
    };
    for (int frame = 0; frame < frames; ++frame) {
        seek(frame);
        studio.Measure(*skeleton.Owner(), bounds);
    }

    Strip strip;
    for (int frame = 0; frame < frames; ++frame) {
        // Until seek runs, the entry still has the previous picture's time. At the first picture
        // that is the clip's end, left by the measuring pass, so -1 is used instead and an event
        // at 0 is listed too.
        const float before = frame == 0 ? -1 : entry->time;
        seek(frame);
        Captions captions = CaptionsFor(clip.Name(), strip, entry->time);
        captions.remark = EventsBetween(clip, before, entry->time);
        strip.push_back(studio.Shoot(*skeleton.Owner(), bounds, captions));
    }
    return strip;
}

Strip ShootEffect(Studio& studio, const std::string& path, bool loops, int frames) {
    Stage& stage = studio.GetStage();
    Bounds bounds;
    int lastSeen = frames;
    // The rehearsal lives only as long as this loop, so its object is destroyed before the real
    // run is made.
    for (EffectRun rehearsal(stage, path, loops); !rehearsal.IsOver();) {
        rehearsal.BeforeTick();
        stage.Tick();
        Bounds now;
        studio.Measure(rehearsal.Object(), now);
        bounds.Encapsulate(now);
        // Measured apart from the total, so that ticks with nothing to see do not count. An effect
        // that never shows keeps lastSeen at frames.
        if (now.size != Vector3{})
            lastSeen = rehearsal.Ticks();
    }

    Strip strip;
    EffectRun run(stage, path, loops);
    while (std::ssize(strip) < frames) {
        // Most happens early, so the first frames are the closest together.
        const double due = lastSeen * std::pow((static_cast<double>(strip.size()) + 1) / (frames + 0.7), 1.6);
        // With 8 pictures and lastSeen at 100, the first three fall due at about 3.1, 9.5 and 18,
        // and the last at 87.4, before the effect has gone. Each pass takes one picture at most,
        // so a very short effect is shot on successive ticks.
        run.BeforeTick();
        const float seconds = static_cast<float>(run.Ticks()) * World::TICK;
        if (run.Ticks() >= due)
            strip.push_back(studio.Shoot(run.Object(), bounds, CaptionsFor(path, strip, seconds)));
        else
            stage.Tick();
    }
    return strip;
}

Strip ShootTemplate(Studio& studio, const std::string& path, int frames) {
    constexpr float INTERVAL = 0.25f;
    const Ref<SceneObject> object = studio.GetStage().Instantiate(path);
    // One tick runs before the measuring, which is done only once. Anything that later moves
    // beyond these bounds does not widen the framing.
    studio.GetStage().Tick();
    Bounds bounds;
    studio.Measure(*object, bounds);
    Strip strip;
    for (int frame = 0; frame < frames; ++frame) {
        strip.push_back(studio.Shoot(*object, bounds, CaptionsFor(path, strip, static_cast<float>(frame) * INTERVAL)));
        // The picture makes up the tick taken off here, which keeps the captions at 0.00, 0.25,
        // 0.50 and so on.
        studio.GetStage().RunFor(INTERVAL - World::TICK);
    }
    Destroy(object);
    return strip;
}

} // namespace playtest
