/*
 * Declares the vulture's animation set and the cache that GryfObstacle drives. A carry is
 * described in three places that must agree: its weighted entry, its duration here, and its anchor
 * in the obstacle's container.
 */
#pragma once

#include "core/random/Weightable.h"
#include "obstacles/animation/BaseObstacleAnimationCache.h"

ENGINE_ENUM(GryfAnimation, None = 0, Idle = 1, FlyHard = 2, FlyBiteOnce = 3, FlyBiteTwice = 4, Drop = 10);
ENGINE_ENUM(GryfFx, None = 0, FlyFx = 1);

// The vulture's ways of carrying the penguin, how long each lasts, and what is heard meanwhile.
class GryfObstacleAnimationCache : public BaseObstacleAnimationCache<GryfAnimation, NoEvents, GryfFx> {
public:
    struct CollisionAnimationByWeight : RandomWeightable {
        static void Describe(engine::Fields<CollisionAnimationByWeight>& fields);

        GryfAnimation animationType = GryfAnimation::None;
    };

    // Events are matched by their clip name, since this cache is built with NoEvents and has no
    // event enum of its own.
    struct SoundsByEvents {
        static void Describe(engine::Fields<SoundsByEvents>& fields);

        std::string animationEventName;
        std::string soundName;
    };

    static void Describe(engine::Fields<GryfObstacleAnimationCache>& fields);
    void Validate(engine::ContentCheck& check) const override;

    const std::vector<CollisionAnimationByWeight>& CollisionsList() const { return collisionsList; }
    // A new draw each time.
    GryfAnimation CurrentCollisionAnimation() const;
    // The seconds of a carry.
    float ForcedAnimationDuration(GryfAnimation type) const;
    // Lets GryfObstacle judge the room left in the level before a carry is drawn.
    float MaxForcedAanimationDuration() const;

    // Only starts the clip; GryfObstacle ends the carry after ForcedAnimationDuration, whatever
    // the clip's own length.
    void PlayFlyAnimation(GryfAnimation flyAnimation) { SetAnimation(flyAnimation, true); }
    void PlayDropAnimation();
    void PlayFightFx(bool isPlay);

protected:
    void OnEnable() override;
    // Deliberately empty: idle is started by PlayDropAnimation and by GryfObstacle when it returns
    // to hovering.
    void SetIdleAnimation() override {}

private:
    void PlaySoundsOf(const engine::TrackEntry& entry, const engine::ClipEvent& event);

    std::vector<CollisionAnimationByWeight> collisionsList;
    std::map<GryfAnimation, float> flyDurationList;
    std::vector<SoundsByEvents> soundsByEvents;
};
