#pragma once

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/Clip.h"
#include "engine/skeleton/CrossFade.h"

namespace engine {

class Rig; // Rig.h: FindClip(name), HasEvent(name), HasSkin(name), HasBone(name)

// One playing, or queued, clip. It may be kept: changing it after it has ended does nothing.
struct TrackEntry {
    const Clip* clip = nullptr;
    int track = 0;
    bool isLooping = false;
    float time = 0; // seconds since it started, loops included
    float timeScale = 1;
};

// Plays and draws a rig. Clips play on numbered tracks, the higher over the lower. It runs headless too, can be used
// before it has awoken, and any of its callbacks may set another clip.
class Skeleton : public Renderer {
public:
    static constexpr int TRACK_COUNT = 6;

    static void Describe(Fields<Skeleton>& fields);
    void Validate(ContentCheck& check) const override;

    Event<const TrackEntry&> OnStart;                   // inside SetAnimation, or when a queued entry's turn comes
    Event<const TrackEntry&> OnComplete;                // at the end of each loop, before a queued entry starts
    Event<const TrackEntry&, const ClipEvent&> OnEvent; // never skipped, however long the step
    Event<> OnAdvanced;                                 // after each step, when the bones have moved

    Ref<Rig> GetRig() const;
    // Clears the tracks and the skin.
    void SetRig(Ref<Rig> newRig);
    // Null when the rig has none of that name.
    const Clip* FindClip(std::string_view name) const;

    // Replaces what plays and what is queued on the track. A name that the rig lacks throws.
    std::shared_ptr<TrackEntry> SetAnimation(int track, const Clip& clip, bool loop);
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view clipName, bool loop);
    // Queues behind the track's last entry, or plays at once on an empty track. It starts when that entry has played
    // for `delay` seconds; with no delay, when that entry next completes.
    std::shared_ptr<TrackEntry> AddAnimation(int track, const Clip& clip, bool loop, float delay = 0);
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view clipName, bool loop, float delay = 0);
    std::shared_ptr<TrackEntry> Current(int track) const;
    // What the track moved fades back.
    void ClearTrack(int track);
    // Back to rest at once; the next clip starts without a fade.
    void ClearTracks();

    // Advances and poses now, bone followers included. With 0 it only poses.
    void Advance(float seconds);
    // The frame of one of the rig's bones, as posed, in this object's space.
    Matrix BoneToLocal(int bone) const;

    // The empty name is the rig as drawn. A name that the rig lacks throws.
    void SetSkin(std::string_view name);
    const std::string& Skin() const;

    // Roomy enough for every pose, so that a skeleton out of sight need not be posed at all.
    Bounds WorldBounds() const override;
    void Draw(DrawList& list) const override;

    float timeScale = 1;
    bool usesUnscaledTime = false;
    bool flipX = false;
    bool isVisible = true; // hidden it plays on, whereas disabled it stands still
    Color color;

protected:
    void Awake() override;
    void Animate() override;
    void OnDisable() override;

private:
    // The next thing to happen on a track, at a time of its current entry.
    struct Moment {
        enum class Kind { None, Event, Completion, Handover };

        Kind kind = Kind::None;
        float time = 0;
    };

    struct Track {
        struct Queued {
            std::shared_ptr<TrackEntry> entry;
            float delay = 0;
        };

        // Goes on from the entry's time, without the events before it.
        void Seek();
        float LapStart() const;
        Moment NextMoment() const;

        std::shared_ptr<TrackEntry> current;
        std::vector<Queued> queue;
        float reached = 0; // the entry's time as it was left, to notice when it is set from outside
        int lap = 0;
        std::size_t nextEvent = 0;
        bool hasEnded = false;
    };

    const Clip& ClipNamed(std::string_view name) const;
    void Begin(const std::shared_ptr<TrackEntry>& entry);
    void AdvanceTrack(Track& track, float seconds);
    // Raises the moment's callback, and tells whether it is the next entry's turn.
    bool Pass(Track& track, Moment::Kind kind);

    // Called before the tracks change.
    void FadeOver(float seconds);
    // A new fade is measured against the new clip's first pose, so before time moves on.
    void SettleFade() const;
    // No fades until it has played on.
    void Cut();
    void RefreshPose() const;
    Matrix Mirror() const;

    Ref<Rig> rig;
    std::string skin;
    std::string firstClip;
    bool loopsFirstClip = true;

    std::array<Track, TRACK_COUNT> tracks;
    bool hasBeenSeen = false; // until then there is no pose to fade from
    // Worked out only when something asks.
    mutable CrossFade fade;
    mutable std::vector<float> pose;
    mutable std::vector<Matrix> bones; // from the drawing to this object's space, unmirrored
    mutable bool isPoseStale = true;
};

// Keeps its object on a bone of a skeleton, so that the bone carries whatever is parented here.
class BoneFollower : public Component {
public:
    static void Describe(Fields<BoneFollower>& fields);
    void Validate(ContentCheck& check) const override;

protected:
    void OnEnable() override;

private:
    Ref<Skeleton> FindSkeleton() const;
    void Follow();

    Ref<Skeleton> skeleton; // by default the nearest above
    std::string bone;
    bool followsRotation = true;
    bool followsScale = false;

    int boneIndex = 0;
};

} // namespace engine
