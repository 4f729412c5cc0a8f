#pragma once

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/Clip.h"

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
    static void Describe(Fields<Skeleton>& fields);

    Event<const TrackEntry&> OnStart;                   // inside SetAnimation, or when a queued entry's turn comes
    Event<const TrackEntry&> OnComplete;                // at the end of each loop, before a queued entry starts
    Event<const TrackEntry&, const ClipEvent&> OnEvent; // never skipped, however long the step

    Ref<Rig> GetRig() const;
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
    void ClearTrack(int track);
    void ClearTracks();

    // Advances and poses now, bone followers included. With 0 it only poses.
    void Advance(float seconds);

    // The empty name is the rig as drawn. A name that the rig lacks throws.
    void SetSkin(std::string_view name);
    const std::string& Skin() const;

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) const override;

    float timeScale = 1;
    bool usesUnscaledTime = false;
    bool flipX = false;
    bool isVisible = true; // hidden it plays on, whereas disabled it stands still
    Color color;
};

// Keeps its object on a bone of a skeleton, so that the bone carries whatever is parented here.
class BoneFollower : public Component {
public:
    static void Describe(Fields<BoneFollower>& fields);
};

} // namespace engine
