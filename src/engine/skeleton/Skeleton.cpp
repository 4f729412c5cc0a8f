/*
 * Holds the settings of a skeleton, its look-ups by name and the step that moves it through time.
 * A step settles a pending fade, runs down the fade and then the tracks, and marks the pose stale;
 * the pose itself is worked out when something asks for it.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/assets/ContentCheck.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Rig.h"
#include "engine/time/Time.h"

#include <fmt/format.h>

namespace engine {

namespace {

std::string Lacks(const Rig& rig, std::string_view kind, std::string_view name) {
    return fmt::format("{} has no {} '{}'", rig.Path(), kind, name);
}

} // namespace

void Skeleton::Describe(Fields<Skeleton>& fields) {
    fields.Base<Renderer>();
    fields.Add("rig", &Skeleton::rig).Required();
    fields.Add("skin", &Skeleton::skin);
    fields.Add("clip", &Skeleton::firstClip);
    fields.Add("loop", &Skeleton::loopsFirstClip);
    fields.Add("timeScale", &Skeleton::timeScale);
    fields.Add("usesUnscaledTime", &Skeleton::usesUnscaledTime);
    fields.Add("flipX", &Skeleton::flipX);
    fields.Add("isVisible", &Skeleton::isVisible);
    fields.Add("color", &Skeleton::color);
}

void Skeleton::Validate(ContentCheck& check) const {
    if (!rig)
        return;
    check.Require(rig->HasSkin(skin), Lacks(*rig, "skin", skin));
    check.Require(firstClip.empty() || rig->HasClip(firstClip), Lacks(*rig, "clip", firstClip));
}

Ref<Rig> Skeleton::GetRig() const {
    return rig;
}

void Skeleton::SetRig(Ref<Rig> newRig) {
    // Comes first, because the entries on the tracks point to clips of the old rig.
    ClearTracks();
    skin.clear();
    rig = newRig;
}

const Clip* Skeleton::FindClip(std::string_view name) const {
    return rig ? rig->FindClip(name) : nullptr;
}

const Clip& Skeleton::ClipNamed(std::string_view name) const {
    // Needs a rig, unlike FindClip, which answers null without one.
    const Clip* clip = rig->FindClip(name);
    if (!clip)
        throw std::invalid_argument(Lacks(*rig, "clip", name));
    return *clip;
}

void Skeleton::SetSkin(std::string_view name) {
    if (!rig->HasSkin(name))
        throw std::invalid_argument(Lacks(*rig, "skin", name));
    // The pose stays valid, as Draw looks up the skin itself.
    skin = name;
}

const std::string& Skeleton::Skin() const {
    return skin;
}

void Skeleton::Awake() {
    // A clip that was set on track 0 before waking is left to play.
    if (!firstClip.empty() && !Current(0))
        SetAnimation(0, firstClip, loopsFirstClip);
}

void Skeleton::Animate() {
    Advance(usesUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void Skeleton::OnDisable() {
    Cut();
}

void Skeleton::Advance(float seconds) {
    if (seconds > 0) {
        SettleFade();
        // Takes the unscaled step: at a timeScale of 0.5, a step of 0.1 moves the clips by 0.05
        // but the fade by 0.1.
        fade.Advance(seconds);
        for (Track& track : tracks) {
            if (!track.current)
                continue;
            hasBeenSeen = true;
            if (timeScale > 0)
                AdvanceTrack(track, seconds * timeScale);
        }
    }
    // Before the callback, so that a listener that asks for a bone gets the new pose. It holds for
    // a step of 0 too.
    isPoseStale = true;
    OnAdvanced.Raise();
}

} // namespace engine
