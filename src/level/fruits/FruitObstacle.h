#pragma once

#include "core/tweens/Forward.h"
#include "engine/base/Guid.h"
#include "level/fruits/FruitType.h"
#include "obstacles/ObstacleGeneral.h"

class FruitCore;

// One fruit of the ring. The penguin cuts it, and flies straight on.
class FruitObstacle : public ObstacleGeneral {
public:
    static void Describe(engine::Fields<FruitObstacle>& fields);

    static inline engine::Event<engine::Ref<FruitObstacle>> OnFruitPucked;

    using ObstacleGeneral::Init;
    void Init(FruitType fruitType, LevelType levelType);
    // Undoes the turn of whatever carries it.
    void StandUpright();
    // To a point of the world.
    void FlyTo(engine::Vector3 target, engine::Action<> onArrived);

    FruitType CurrentFruitType() const { return currentFruitType; }

    PreCalculatedCollisionWithObstacle RecalculateFlyingVelocity(const CollisionWithObstacleInfo& info) const override;
    void OnPush() override;

protected:
    InteractionSettings ChangeObstacleState(const PreCalculatedCollisionWithObstacle& collision) override;

private:
    engine::Ref<engine::Transform> noizeRoot; // its rotation tween wobbles the fruit
    engine::Ref<engine::Transform> fruitCoreTransform;
    engine::Ref<TweenPosition> positionTweener;
    engine::Ref<TweenScale> scaleTweener;
    std::vector<std::string> collisionAudioKeys;

    FruitType currentFruitType = FruitType::None;
    engine::Ref<FruitCore> currentFruitCore;
    engine::Guid activeCollisionSound;
};
