/*
 * Turns a touch into kick parameters and works out the kick that would carry the penguin to the
 * next obstacle on its left. UpdateTrajectory asks the derived class for the parameters and keeps
 * them as the last aim, its angle in radians although BeatParams holds degrees. Switching the
 * ideal on takes a point from IdealTarget, tries several forces in StartHelpTrajectory and hands
 * the result to the virtual SetIdealInfo. The ideal is solved at that switch and not on later
 * updates, so a new target needs it turned off and on again.
 */
#include "flight/aiming/KickController.h"

#include "engine/scene/SceneObject.h"
#include "flight/penguin/FlyingCharacter.h"
#include "level/LevelManager.h"
#include "level/generator/ObstacleGenerator.h"
#include "obstacles/anchors/ObstacleAnchorsContainer.h"
#include "ui/GUIManager.h"

#include <cmath>

using namespace engine;

namespace {

// Pixels of a small screen.
constexpr float MIN_STRETCH = 50;
constexpr float MAX_STRETCH = 200;

// The ideal is sought at force factors 1.00, 0.99 and so on down to 0.91.
constexpr int IDEAL_FACTOR_STEPS = 10;
constexpr float IDEAL_FACTOR_STEP = 0.01f;
constexpr float MAX_IDEAL_APEX = 800;

// A kick may come down on its target only from a modest height; one that is still rising there may go as high as it
// likes.
bool IsAcceptableArc(float radians, float speed, float gravity, float distanceToTarget) {
    const Vector2 velocity = Vector2(std::cos(radians), std::sin(radians)) * speed;
    const float apexHeight = velocity.y * velocity.y / (2 * gravity);
    const float distanceToApex = std::abs(velocity.x * velocity.y / gravity);
    // At speed 1000, gravity 1000 and 45 degrees the apex is 250 high and 500 away. A target 800
    // away is then met on the way down, and the arc passes because 250 is below the limit.
    return distanceToApex > distanceToTarget || (distanceToApex < distanceToTarget && apexHeight < MAX_IDEAL_APEX);
}

// The planned hit, or else the part that helps the penguin on.
std::optional<Vector3> TargetOn(Ref<ObstacleGeneral> obstacle) {
    if (const auto planned = ObstacleGenerator::Instance()->PrecalculatedCollisionData(obstacle, false))
        return planned->InParams.Collision.point;
    const Ref<ObstacleAnchorsContainer> anchors = obstacle->AnchorsContainer();
    const auto anchor = anchors ? anchors->AnchorInfoByGenerateType(obstacle->DefaultPositiveType()) : nullptr;
    return anchor ? std::optional(anchor->Position()) : std::nullopt;
}

} // namespace

void KickController::Describe(Fields<KickController>& fields) {
    fields.Add("isAlwaysShowedIdealTrajectory", &KickController::isAlwaysShowedIdealTrajectory);
    fields.Add("isEndedAfterTouchUp", &KickController::isEndedAfterTouchUp);
    fields.Add("enableSlowMoOnIdealKick", &KickController::enableSlowMoOnIdealKick);
}

void KickController::SetTrajectoryActive(bool active) {
    Owner()->SetActive(active);
    if (!active) {
        // Dropping the flag directly makes the next request for the ideal count as a change, so it
        // is solved afresh.
        showIdeal = false;
        return;
    }
    strength = 0;
    angle = PI;
    ratio = 0;
    CustomUpdate(0, true);
}

KickController::BeatParams KickController::UpdateTrajectory(Vector3 controllerPosition, Vector2 beginPouchPosition,
                                                            Vector2 currentPosition) {
    startPosition = controllerPosition;
    const float scale = GUIManager::GUIMultiplier();
    // Start minus current turns a pull to the right into a kick to the left. The stored aim is
    // overwritten after this call, so ParamsByTouchVector still sees the previous one.
    const BeatParams params =
        ParamsByTouchVector(beginPouchPosition - currentPosition, MIN_STRETCH * scale, MAX_STRETCH * scale);
    angle = params.angle * DEGREES_TO_RADIANS;
    strength = params.maxForce;
    ratio = params.forceFactor;
    return params;
}

void KickController::SetSettingsInIdealPart(bool isShowed, float deltaAngle, float deltaFactor) {
    deltaAngleIdeal = deltaAngle;
    deltaForceFactor = deltaFactor;
    SetIsShowedIdeal(isShowed);
}

void KickController::SetIsShowedIdeal(bool isShowed) {
    if (std::exchange(showIdeal, isShowed) == isShowed)
        return;
    // Hiding goes through SetIdealInfo too, with an empty container, so that overrides hear of it.
    SetIdealInfo(isShowed
                     ? StartHelpTrajectory(GetTransform()->Position().XY(), IdealTarget().XY(), 0, maxForce, Gravity())
                     : IdealAngleContainer());
}

void KickController::SetIdealInfo(const IdealAngleContainer& angleInfo) {
    hasIdeal = angleInfo.isAllowedSpeed;
    // The old angle and factor stay in place here; IsShowedIdeal tells whether they count.
    if (!hasIdeal)
        return;
    idealAngle = angleInfo.angles.front();
    idealFactor = angleInfo.speedFactor;
}

KickController::BeatParams KickController::IdealParams() const {
    return {idealAngle * RADIANS_TO_DEGREES, idealFactor, true, maxForce};
}

bool KickController::IsAngleInIdeal() const {
    return IsShowedIdeal() && std::abs(angle - idealAngle) * RADIANS_TO_DEGREES <= deltaAngleIdeal;
}

float KickController::Gravity() {
    return std::abs(LevelManager::Instance()->CurrentFlyingCharacter()->GravityAccelerationUpMoving());
}

Vector3 KickController::IdealTarget() {
    const float penguinX = LevelManager::Instance()->CurrentFlyingCharacterPosition().x;
    Vector3 target;
    for (const Ref<ObstacleGeneral>& obstacle : ObstacleGenerator::Instance()->NearestLeftObstacles(penguinX)) {
        const std::optional<Vector3> point = TargetOn(obstacle);
        if (point && point->x < penguinX)
            return *point;
        // Kept as a fallback: if no point lies to the left of the penguin, the last one found is
        // returned.
        target = point.value_or(target);
    }
    return target;
}

KickController::IdealAngleContainer KickController::StartHelpTrajectory(Vector2 origin, Vector2 neededPosition,
                                                                        float minAngle, float maxForce, float gravity) {
    const Vector2 point = origin - neededPosition;
    IdealAngleContainer best;
    if (point.x <= 0) // every kick goes to the left
        return best;
    for (int step = 0; step < IDEAL_FACTOR_STEPS; ++step) {
        const float factor = 1 - static_cast<float>(step) * IDEAL_FACTOR_STEP;
        for (const float radians : CalculateIdealAngle(maxForce, factor, point, gravity).angles) {
            // Angles grow from straight up towards PI, level to the left, so the larger one is
            // flatter. On a tie the stronger kick stays, as it was tried first.
            const bool isFlatter = !best.isAllowedSpeed || radians > best.angles.front();
            if (isFlatter && radians < PI - minAngle && IsAcceptableArc(radians, maxForce * factor, gravity, point.x))
                best = {{radians}, true, maxForce, factor};
        }
    }
    return best;
}

KickController::IdealAngleContainer KickController::CalculateIdealAngle(float maxForce, float factor, Vector2 point,
                                                                        float gravity) {
    const float speed = maxForce * factor;
    // This is twice the fall of a level kick over the distance. With speed 1000, gravity 1000 and
    // a point 800 away at the same height, drop is 640 and root 480, so the slopes are 2 and 0.5
    // and the angles about 116.6 and 153.4 degrees.
    const float drop = gravity * point.x * point.x / (speed * speed);
    const float discriminant = point.x * point.x - drop * drop + 2 * drop * point.y;
    // Written as a negation so that NaN is turned down as well, which a zero speed can give.
    if (!(discriminant >= 0))
        return {};
    const float root = std::sqrt(discriminant);
    return {{PI - std::atan((point.x + root) / drop), PI - std::atan((point.x - root) / drop)}, true, maxForce, factor};
}
