/*
 * Starts the game on level 1000, clears the track and lets a test throw the penguin at a single
 * obstacle. Place swaps that obstacle, Launch or ThrowThrough drops the last result and sends him
 * off, and AwaitFinish runs the game until the handler added in the constructor has filled finish.
 * Place and a launch therefore come before AwaitFinish.
 */
#include "ThrowingRange.h"

#include "core/pools/ObjectCreator.h"
#include "core/pools/ObjectPoolHelper.h"
#include "level/LevelManager.h"
#include "level/generator/ObstacleGenerator.h"
#include "obstacles/ObstacleFollower.h"

using namespace engine;

ThrowingRange::ThrowingRange(int upgradeLevel) : TestGame({.level = 1000, .upgradeLevel = upgradeLevel}) {
    player.WaitForMenu();
    LevelManager::Instance()->SetCurrentLevelState(LevelState::PenguinMoving);
    penguin = LevelManager::Instance()->CurrentFlyingCharacter();
    // Loops over a copy, so destroying obstacles cannot upset the iteration.
    for (const Ref<ObstacleGeneral>& obstacle : std::vector(ObstacleGenerator::Instance()->SpawnedObstacles()))
        ObstacleGenerator::Instance()->DestroyObstacle(obstacle);

    ObstacleGeneral::OnFinishCollideAnimation.Add([this](const FinishCollideAnimationSettings& record) {
        // The first record after a launch wins, which keeps it matched with the velocity and
        // position stored beside it.
        if (finish)
            return;
        finish = record;
        velocityAtFinish = penguin->FlyingVelocity();
        positionAtFinish = penguin->GetTransform()->Position().XY() - Vector2{SPOT, 0};
    });
    ObstacleGeneral::OnNeedTeturnToPool.Add([this](Ref<ObstacleGeneral>) { Remove(); });
}

Ref<ObstacleGeneral> ThrowingRange::Place(ObjectType generateType) {
    Remove();
    placed = ObjectCreator::CreateObstacle(ObstacleGenerator::ObstacleTemplate(generateType)->Owner(),
                                           LevelManager::Instance()->ObstaclesRoot());
    placed->Init(generateType, LevelType::Sequence);
    placed->GetTransform()->SetPosition({SPOT, 0, 0});
    return placed;
}

void ThrowingRange::Remove() {
    if (!placed)
        return;
    ObstacleFollower::Instance()->RemoveFollowObstacle(placed);
    // placed is emptied before the pool gets the obstacle, so a Remove raised on the way back
    // finds nothing to do.
    ObjectPoolHelper::ReturnToPool(std::exchange(placed, nullptr)->Owner());
}

void ThrowingRange::Launch(Vector2 from, Vector2 velocity) {
    // The camera, the ground and the follower catch up with him while he is out of harm's way.
    penguin->SetCurrentFlyingCharacterState(FlyingCharacterState::None);
    penguin->GetTransform()->SetPosition(from + Vector2{SPOT, 0});
    Tick(3);

    // Drops whatever was recorded during the three ticks; the next line undoes any drift from
    // them.
    finish.reset();
    penguin->GetTransform()->SetPosition(from + Vector2{SPOT, 0});
    penguin->KickPenguin(velocity);
    if (from.y == 0)
        penguin->SetCurrentFlyingCharacterState(FlyingCharacterState::Rolling);
}

void ThrowingRange::ThrowThrough(Vector2 point, Vector2 velocity, float seconds) {
    // Steps back along the arc under constant gravity, covering the average of both velocities
    // times the time. With gravity at -10, a velocity of {20, -5} and 0.5 seconds, he starts at
    // {20, 0}, 10 to the left of the point and 1.25 above it.
    const Vector2 before = velocity - Vector2{0, penguin->GravityAccelerationDownMoving() * seconds};
    Launch(point - (before + velocity) * (seconds / 2), before);
}

std::optional<FinishCollideAnimationSettings> ThrowingRange::AwaitFinish(float maxSeconds) {
    return RunUntil([this] { return finish.has_value(); }, maxSeconds) ? finish : std::nullopt;
}
