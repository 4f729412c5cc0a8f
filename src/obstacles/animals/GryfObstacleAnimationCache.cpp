/*
 * Holds the content-defined side of a carry: which carries can be drawn and with what weight, how
 * many seconds each lasts, and which sounds belong to which clip events. GryfObstacle draws a
 * carry, then asks for its duration and has it played. Sounds run independently of that, through
 * the skeleton's event signal, from OnEnable on.
 */
#include "obstacles/animals/GryfObstacleAnimationCache.h"

#include "core/audio/SoundManager.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

using namespace engine;

void GryfObstacleAnimationCache::CollisionAnimationByWeight::Describe(Fields<CollisionAnimationByWeight>& fields) {
    fields.Add("animationType", &CollisionAnimationByWeight::animationType);
    fields.Base<RandomWeightable>();
}

void GryfObstacleAnimationCache::SoundsByEvents::Describe(Fields<SoundsByEvents>& fields) {
    fields.Add("animationEventName", &SoundsByEvents::animationEventName);
    fields.Add("soundName", &SoundsByEvents::soundName).Names("sounds");
}

void GryfObstacleAnimationCache::Describe(Fields<GryfObstacleAnimationCache>& fields) {
    using Self = GryfObstacleAnimationCache;
    fields.Base<BaseObstacleAnimationCache>();
    fields.Add("collisionsList", &Self::collisionsList).Required();
    fields.Add("flyDurationList", &Self::flyDurationList);
    fields.Add("soundsByEvents", &Self::soundsByEvents);
}

// A carry missing from flyDurationList reads as 0 seconds and is reported here, before
// GryfObstacle could use it as the length of a dive.
void GryfObstacleAnimationCache::Validate(ContentCheck& check) const {
    BaseObstacleAnimationCache::Validate(check);
    for (const CollisionAnimationByWeight& carry : collisionsList)
        check.Require(ForcedAnimationDuration(carry.animationType) > 0,
                      EnumName(carry.animationType) + " has no duration");
    for (const SoundsByEvents& sound : soundsByEvents)
        RigCheck::RequireEvent(check, characterAnimation, sound.animationEventName);
}

void GryfObstacleAnimationCache::OnEnable() {
    BaseObstacleAnimationCache::OnEnable();
    Listen(characterAnimation->OnEvent, &GryfObstacleAnimationCache::PlaySoundsOf);
}

// None if the draw yields no entry.
GryfAnimation GryfObstacleAnimationCache::CurrentCollisionAnimation() const {
    const CollisionAnimationByWeight* carry = Weightable<CollisionAnimationByWeight>::Random(collisionsList);
    return carry ? carry->animationType : GryfAnimation::None;
}

float GryfObstacleAnimationCache::ForcedAnimationDuration(GryfAnimation type) const {
    const auto entry = flyDurationList.find(type);
    return entry == flyDurationList.end() ? 0 : entry->second;
}

// Covers each entry in flyDurationList, even one that collisionsList never draws. Durations of 3
// and 4.5 give 4.5, and an empty list gives 0.
float GryfObstacleAnimationCache::MaxForcedAanimationDuration() const {
    float longest = 0;
    for (const auto& [type, duration] : flyDurationList)
        longest = std::max(longest, duration);
    return longest;
}

// Drop starts at once and the idles wait behind it; GryfObstacle starts Idle again itself when the
// climb is over.
void GryfObstacleAnimationCache::PlayDropAnimation() {
    PlayAnimation(GryfAnimation::Drop);
    AddAnimation(GryfAnimation::Idle, false);
    AddAnimation(GryfAnimation::Idle, false);
}

void GryfObstacleAnimationCache::PlayFightFx(bool isPlay) {
    if (isPlay)
        PlayFx(GryfFx::FlyFx);
    else
        ClearFX(GryfFx::FlyFx);
}

// Matches by exact name. Two entries with the same event both play, and an event without an entry
// is silent.
void GryfObstacleAnimationCache::PlaySoundsOf(const TrackEntry&, const ClipEvent& event) {
    for (const SoundsByEvents& sound : soundsByEvents)
        if (sound.animationEventName == event.name)
            SoundManager::Instance()->PlaySound(sound.soundName);
}
