/*
 * Moves the penguin into the hole: up to the rim if he is short of it, then in a free fall, then
 * in a final tween to the end position. At each step Tweener runs TryStartFall until the fall has
 * begun, checks the borders, and lets CalculateFallDown turn and move him. The final tween starts
 * when his face passes a border or when he reaches the end height. Once it is complete, Tweener
 * rewinds and calls the callback.
 */
#include "obstacles/terrain/HoleTweener.h"

#include "engine/scene/Transform.h"
#include "flight/penguin/FlyingCharacter.h"
#include "obstacles/capture/CustomTweenerSettings.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr float MAX_FALL_DURATION = 0.5f;
constexpr float TURN_SHARE = 0.3f; // of the fall
// A slide that has all but stopped as it touches the hole would otherwise take minutes to reach the rim.
constexpr float MIN_APPROACH_SPEED = 200;

// The angle that points a flying penguin's beak down.
float DiveAngle(const CollisionWithObstacleInfo& hit) {
    const Vector2 velocity = hit.Velocity;
    if (hit.PlayerState != FlyingCharacterState::Flying)
        return 0;
    // The turn blends plain numbers, so a full turn more or less changes how he spins, not how he
    // ends: 450 and 90 are the same final angle, as are -90 and 270.
    if (velocity.x < 0)
        return velocity.y > 0 ? 450 : 90;
    if (velocity.y >= 0)
        return -90;
    return velocity.x > 0 ? 270 : 0;
}

} // namespace

// The borders move in by 1 on each side. Gravity is forced downward and to at least twice the
// sideways speed, so that a fast penguin drops in time: a given 2800 stays at a speed of 1000 and
// becomes 4000 at 2000.
HoleObstacle::HoleTweener::HoleTweener(Ref<FlyingCharacter> flyingCharacter, const CollisionWithObstacleInfo& hit,
                                       float rightBorder, float leftBorder, Curve comeInSpeedCurve, float gravity,
                                       Action<> onStartFallInHoleAction)
    : BaseObstacleTweener(0), currentFlyingCharacter(flyingCharacter), velocity(hit.Velocity),
      direction(DirectionBySpeed(hit.Velocity)), rightBorder(rightBorder - 1), leftBorder(leftBorder + 1),
      lastTweenerAngle(DiveAngle(hit)), comeInSpeedCurve(std::move(comeInSpeedCurve)),
      gravity(-std::max(std::abs(gravity), 2 * std::abs(hit.Velocity.x))),
      onStartFallInHoleAction(std::move(onStartFallInHoleAction)) {}

// Solves the equation of the fall for the time to drop by distance. Gravity must be negative,
// which also keeps the root real. From rest at -2800, a drop of 56 takes 0.2 seconds and one of
// 350 takes 0.5, the longest allowed.
float HoleObstacle::HoleTweener::ComeInHoleDuration(Vector2 velocity, float inGravity, float distance) {
    const float finalSpeed = std::sqrt(velocity.y * velocity.y - 2 * inGravity * distance);
    return Clamp((-velocity.y - finalSpeed) / inGravity, 0, MAX_FALL_DURATION);
}

void HoleObstacle::HoleTweener::Tweener(float deltaTime, const CustomTweenerSettings& tweenerSettings,
                                        const Action<>& customTweenerCallback) {
    if (!startFallPosition && !TryStartFall(deltaTime, tweenerSettings))
        return;

    // A border may replace a final tween that began at the end height, but not one that a border
    // began, or it would start anew at each step.
    if (!finalTween || !finalTween->wasCollidedWithOtherBorder) {
        const float face = currentFlyingCharacter->GetFacePosition(direction)->Position().x;
        if (face < leftBorder || face > rightBorder)
            StartFinalTween(tweenerSettings, true);
    }
    if (!CalculateFallDown(deltaTime, tweenerSettings))
        return;
    Rewind();
    customTweenerCallback();
}

bool HoleObstacle::HoleTweener::TryStartFall(float deltaTime, const CustomTweenerSettings& settings) {
    const Vector3 position = settings.affectedTransformPosition->Position();
    const bool isShortOfRim = (direction == MoveDirection::Right && position.x < leftBorder) ||
                              (direction == MoveDirection::Left && position.x > rightBorder);
    if (isShortOfRim) {
        const float step = Sign(velocity.x) * std::max(std::abs(velocity.x), MIN_APPROACH_SPEED) * deltaTime;
        settings.affectedTransformPosition->SetPosition(position.WithX(position.x + step));
        return false;
    }

    // While this is set, Tweener skips TryStartFall, so the start action below is not repeated
    // during the fall.
    startFallPosition = position;
    comeInDuration = ComeInHoleDuration(velocity, gravity, std::abs(position.y - settings.endPosition.y));
    onStartFallInHoleAction();
    return true;
}

void HoleObstacle::HoleTweener::StartFinalTween(const CustomTweenerSettings& settings,
                                                bool wasCollidedWithOtherBorder) {
    const Vector3 position = settings.affectedTransformPosition->Position();
    const Vector3 way = settings.endPosition - position;
    const float distance = std::abs(wasCollidedWithOtherBorder ? way.y : way.x);
    finalTween = {position, time, ComeInHoleDuration(velocity, gravity, distance), wasCollidedWithOtherBorder};
}

bool HoleObstacle::HoleTweener::CalculateFallDown(float deltaTime, const CustomTweenerSettings& settings) {
    time += deltaTime;
    const float turn = comeInSpeedCurve.Evaluate(Progress(time, comeInDuration * TURN_SHARE));
    settings.affectedTransformRotation->SetEulerAngles(Lerp(settings.beginRotation, {0, 0, lastTweenerAngle}, turn));

    // Reckoned from the start of the fall, so the path does not depend on the size of the steps.
    // With (1000, -500) and a gravity of -2800, 0.1 seconds bring him 100 across and 64 down.
    const Vector2 fallen = startFallPosition->XY() + Vector2{velocity.x, velocity.y + gravity * time / 2} * time;
    if (!finalTween && fallen.y <= settings.endPosition.y)
        StartFinalTween(settings, false);
    if (!finalTween) {
        settings.affectedTransformPosition->SetPosition(fallen);
        return false;
    }

    const float progress = Progress(time - finalTween->startTime, finalTween->duration);
    Vector2 position = Lerp(finalTween->from, settings.endPosition, progress).XY();
    // At the end height just the way sideways is left, so y is held there.
    if (!finalTween->wasCollidedWithOtherBorder)
        position.y = settings.endPosition.y;
    settings.affectedTransformPosition->SetPosition(position);
    return progress >= 1;
}
