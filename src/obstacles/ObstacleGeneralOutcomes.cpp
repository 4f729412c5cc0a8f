// The arithmetic that the kinds work out their outcomes with.
#include "engine/physics/Collider2D.h"
#include "obstacles/ObstacleGeneral.h"
#include "obstacles/anchors/ObstacleAnchorsContainer.h"
#include "progression/upgrades/UpgradeManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace engine;

namespace {

// Read from the manager at every call and not kept, so each result uses the multiplier of that
// moment.
Vector2 Multiplier() {
    return UpgradeManager::Instance()->ObstaclesVeloctyMultiplier();
}

// Where the two limits cross, the greatest speed holds.
float ClampSpeed(float velocity, float least, float greatest) {
    // The limits work on the size of the speed, and its sign is put back afterwards, so the signs
    // of the limits do not matter. With a least speed of 5 and a greatest of 10, -2 becomes -5 and
    // -12 becomes -10.
    return Sign(velocity) * std::min(std::max(std::abs(velocity), std::abs(least)), std::abs(greatest));
}

// The reference points into the table, so it holds only as long as that entry does. A missing part
// throws with its name in the message instead of giving a default that would pass for a real
// setting.
template <class Value>
const Value& EntryOf(const std::map<ObjectType, Value>& table, ObjectType part, const char* what) {
    const auto entry = table.find(part);
    if (entry == table.end())
        throw std::out_of_range(EnumName(part) + " has no " + what);
    return entry->second;
}

} // namespace

// Uncertainty, which is no speed in x, falls in with moving right and takes the left factor.
Vector2 ObstacleGeneral::FactorSettings::FactorByDirection(MoveDirection direction) const {
    return direction == MoveDirection::Left ? fromRightFactor : fromLeftFactor;
}

Vector2 ObstacleGeneral::FactorSettings::FactorByVelocity(Vector2 velocity) const {
    return FactorByDirection(DirectionBySpeed(velocity));
}

// Must pair directions with sides just as FactorByDirection does, or a bounce would mix the factor
// of one side with the least speed of the other.
Vector2 ObstacleGeneral::FactorSettings::MinVelocityByDirection(MoveDirection direction) const {
    return direction == MoveDirection::Left ? minAbsVelocityAfterCollisionRight : minAbsVelocityAfterCollisionLeft;
}

// Only x decides, so a penguin who falls straight down has no direction, whatever his speed in y.
ObstacleGeneral::MoveDirection ObstacleGeneral::DirectionBySpeed(Vector2 flyingVelocity) {
    if (flyingVelocity.x == 0)
        return MoveDirection::Uncertainty;
    return flyingVelocity.x < 0 ? MoveDirection::Left : MoveDirection::Right;
}

// The incoming velocity picks the factor and the least speed, while the outgoing one gives the
// sign and the size to scale. In (-10, -4), out (-10, 4), with a right factor of (0.8, 1.5), least
// speeds of (9, 3) and a cap of (20, 20), scales to (-8, 6) and ends as (-9, 6).
Vector2 ObstacleGeneral::SimpleClampVelocity(Vector2 inVelocity, Vector2 outVelocity, const FactorSettings& factors) {
    const Vector2 scaled = outVelocity * factors.FactorByVelocity(inVelocity);
    const Vector2 least = factors.MinVelocityByDirection(DirectionBySpeed(inVelocity));
    return {ClampSpeed(scaled.x, least.x, factors.maxAbsVelocity.x),
            ClampSpeed(scaled.y, least.y, factors.maxAbsVelocity.y)};
}

std::array<ObstacleGeneral::CollisionSide, 4> ObstacleGeneral::CollisionsPositionByPosition(const Collider2D& collider,
                                                                                            Vector2 point) {
    using enum CollisionSide;
    const Bounds bounds = collider.WorldBounds();
    std::array sides{Right, Left, Top, Bottom};
    // Nearest side first, each measured along its own axis. For bounds from (0, 0) to (4, 2) and
    // the point (3.5, 1) the gaps are right 0.5, left 3.5, top 1 and bottom 1, which gives Right,
    // Top, Bottom, Left. The stable sort settles the tie by the order of the list above.
    std::ranges::stable_sort(sides, {}, [&](CollisionSide side) {
        const Vector2 gap = point - (side == Right || side == Top ? bounds.Max() : bounds.Min()).XY();
        return std::abs(side == Right || side == Left ? gap.x : gap.y);
    });
    return sides;
}

Vector2 ObstacleGeneral::UpgradedVelocity(Vector2 resultVelocity) {
    return resultVelocity * Multiplier();
}

float ObstacleGeneral::VelocityXleftCorner() const {
    return velocityXleftCorner * Multiplier().x;
}

float ObstacleGeneral::VelocityXrightCorner() const {
    return velocityXrightCorner * Multiplier().x;
}

float ObstacleGeneral::VelocityYleftCorner() const {
    return velocityYleftCorner * Multiplier().y;
}

float ObstacleGeneral::VelocityYrightCorner() const {
    return velocityYrightCorner * Multiplier().y;
}

// Throws when the part has no entry. Validate of a kind asks for the entries with
// RequireConstantVelocities.
Vector2 ObstacleGeneral::ConstantVelocityByGeneratedType(ObjectType part) const {
    return UpgradedVelocity(EntryOf(velocityByGeneratedType, part, "constant velocity"));
}

const ObstacleGeneral::FactorSettings& ObstacleGeneral::FactorSettingsByColliderType(ObjectType part) const {
    return EntryOf(factorSettings, part, "factors");
}

// An empty result means that there is no container or no anchor for this part. Otherwise the
// position is the anchor's at the time of the call.
std::optional<Vector3> ObstacleGeneral::OutPositionByGeneratedType(ObjectType part) const {
    if (!animationsOffsetsAnchorsContainer)
        return std::nullopt;
    const Ref<ObstacleAnchorInfo> anchor = animationsOffsetsAnchorsContainer->AnchorInfoByGenerateType(part);
    return anchor ? std::optional(anchor->Position()) : std::nullopt;
}

// The part that was hit must have factors, or the lookup throws.
Vector2 ObstacleGeneral::Rebound(const CollisionWithObstacleInfo& collisionInfo, Vector2 outVelocity) const {
    return SimpleClampVelocity(collisionInfo.Velocity, outVelocity, FactorSettingsByColliderType(collisionInfo.Part()));
}

// Whatever way he came, he goes left and up: (12, -5) and (-12, 5) both become (-12, 5) before the
// factors.
Vector2 ObstacleGeneral::ReboundOnwards(const CollisionWithObstacleInfo& collisionInfo) const {
    return Rebound(collisionInfo, {-std::abs(collisionInfo.Velocity.x), std::abs(collisionInfo.Velocity.y)});
}

Vector2 ObstacleGeneral::ReboundBack(const CollisionWithObstacleInfo& collisionInfo) const {
    Vector2 back{-collisionInfo.Velocity.x, collisionInfo.Velocity.y};
    // One who rolls inside the part is led out of it: turned round at every touch, he would never come to rest.
    const Ref<Collider2D> part = collisionInfo.Collision.colliderInfo.collider;
    // The sign comes from the side of the centre that the touch lies on: at x 4 with the centre at
    // x 5 he is sent left, however he was moving. A flying penguin, or a hit without a collider,
    // keeps the plain mirror.
    if (part && collisionInfo.PlayerState != FlyingCharacterState::Flying)
        back.x = std::abs(back.x) * Sign(collisionInfo.Collision.point.x - part->WorldBounds().center.x);
    return Rebound(collisionInfo, back);
}

// Any state other than Flying becomes Rolling.
FlyingCharacterState ObstacleGeneral::FlyingOrRolling(const CollisionWithObstacleInfo& collisionInfo) {
    return collisionInfo.PlayerState == FlyingCharacterState::Flying ? FlyingCharacterState::Flying
                                                                     : FlyingCharacterState::Rolling;
}

// The multiplier goes on after the clamp in Rebound, so an upgraded speed can pass the cap: -10 at
// a cap of 10 becomes -12 with a multiplier of 1.2.
PreCalculatedCollisionWithObstacle
ObstacleGeneral::CreatePrecalculatedInfo(const CollisionWithObstacleInfo& collisionInfo, Vector2 outVelocity,
                                         FlyingCharacterState state, bool wasCollide,
                                         std::optional<Vector3> lastPosition) {
    return {collisionInfo, {UpgradedVelocity(outVelocity), state, wasCollide, lastPosition}};
}

PreCalculatedCollisionWithObstacle ObstacleGeneral::Leave(const CollisionWithObstacleInfo& collisionInfo,
                                                          Vector2 outVelocity, FlyingCharacterState state,
                                                          bool wasCollide) const {
    return CreatePrecalculatedInfo(collisionInfo, outVelocity, state, wasCollide,
                                   OutPositionByGeneratedType(collisionInfo.Part()));
}

// Skips CreatePrecalculatedInfo on purpose of the result: speed and state stay exactly as they
// came, with no multiplier and no position to leave from.
PreCalculatedCollisionWithObstacle ObstacleGeneral::PassThrough(const CollisionWithObstacleInfo& collisionInfo) {
    return {collisionInfo, {collisionInfo.Velocity, collisionInfo.PlayerState, true}};
}
