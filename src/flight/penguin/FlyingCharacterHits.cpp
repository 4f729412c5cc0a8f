/*
 * Finds what the penguin runs into and passes each hit on to its obstacle. PerformRaycast sweeps
 * the collider's capsule to learn which colliders are met, casts a ray along the predicted path to
 * learn where, and puts the list through HitSelection before Collide handles the entries one by
 * one. Collide takes the generator's precalculated outcome when the penguin flies close enough to
 * the plan, and otherwise has the obstacle work one out from the current velocity and state.
 */
#include "flight/penguin/FlyingCharacter.h"

#include "core/utility/ArrayExtention.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/SceneObject.h"
#include "flight/collision/HitSelection.h"
#include "level/generator/ObstacleGenerator.h"

#include <array>
#include <cmath>

using namespace engine;

bool FlyingCharacter::IsColliderEnabled() const {
    return characterCollider->IsEnabled();
}

void FlyingCharacter::SetIsColliderEnabled(bool enabled) {
    characterCollider->SetEnabled(enabled);
}

// CastCapsule reads this collider's transform, so the bone chosen here also decides where the
// sweep starts and at what angle.
void FlyingCharacter::SetIsMoveableColliderParent(bool isMoveable) {
    const Ref<Transform> collider = characterCollider->GetTransform();
    collider->SetParent(isMoveable ? colliderBoneTransform : notMoveableColliderBoneTransform, false);
    collider->ResetLocal();
}

void FlyingCharacter::PerformRaycast(bool collideOnlyWithTriggerObstacles) {
    std::array<Hit2D, MAX_RAYCAST_RESULTS_COUNT> raycastResults;
    const std::span<const Hit2D> hits = CastCapsule(raycastResults);
    // Leaves before performedCollisions is cleared, so the list keeps the entries of the last
    // sweep that met something.
    if (hits.empty())
        return;
    std::array<Hit2D, MAX_RAYCAST_RESULTS_COUNT> vectorRaycastResults;
    const std::span<const Hit2D> pathHits = CastAlongPath(vectorRaycastResults);

    performedCollisions.clear();
    for (const Hit2D& hit : hits) {
        CustomCollision2D collision(hit.point, hit.collider);
        const Ref<ObstacleGeneral> obstacle = collision.colliderInfo.obstacle;
        if (!collision.colliderInfo.reporter)
            continue;
        // A break and not a continue: in trigger-only mode the first hit on anything but a trigger
        // obstacle ends the scan, and triggers further down the list are dropped with it.
        if (collideOnlyWithTriggerObstacles && !(obstacle && obstacle->IsTriggerObstacle()))
            break;
        // The capsule tells which collider is met, the ray where the path meets it. A collider
        // that the ray misses keeps the capsule's point.
        if (const Hit2D* onPath = ArrayExtention::FindBy(pathHits, &Hit2D::collider, hit.collider))
            collision.ChangeCollisionPosition(onPath->point);
        performedCollisions.push_back(collision);
    }

    HitSelection::SortObstaclesByPriority(performedCollisions);
    // The direction is read once, before the loop, because Collide can set a new velocity while
    // the list is being worked through.
    HitSelection::SelectGeneralColliders(performedCollisions, flyingVelocity.x < 0);
    for (const CustomCollision2D& collision : performedCollisions)
        Collide(collision);
}

// From where the penguin is, over as much again as it has just moved.
std::span<const Hit2D> FlyingCharacter::CastCapsule(std::span<Hit2D> buffer) const {
    const Ref<Transform> collider = characterCollider->GetTransform();
    // The mask is inverted, so the layers set in defaultRaycastLayerMask are the ones left out: a
    // mask of 4 becomes every bit but the third.
    const auto mask = static_cast<Layer>(~static_cast<int>(defaultRaycastLayerMask));
    // The result is a view into the caller's buffer and must not outlive it.
    return buffer.first(Physics2D::CapsuleCast(
        collider->TransformPoint(characterCollider->offset).XY(), characterCollider->size, characterCollider->direction,
        collider->EulerAngles().z, vectorOffsetPerFrame, vectorOffsetPerFrame.Length(), buffer, mask));
}

// Along the stretch of the predicted path that it is on, which gives the same points as the generator's plan.
std::span<const Hit2D> FlyingCharacter::CastAlongPath(std::span<Hit2D> buffer) const {
    const std::vector<Vector3>& path = predictedCharacterPositions;
    if (path.empty())
        return {};
    const float x = GetTransform()->Position().x;
    const auto nearest = std::ranges::min_element(path, {}, [x](Vector3 point) { return std::abs(point.x - x); });
    // The ray runs from the point before the nearest one to the point after it, and stops at the
    // ends of the path. With points at x = 0, -2, -4 and -6 and the penguin at -3.8, the nearest
    // is -4 and the ray goes from -2 to -6.
    const Vector2 from = (nearest == path.begin() ? nearest : nearest - 1)->XY();
    const Vector2 to = (nearest + 1 == path.end() ? nearest : nearest + 1)->XY();
    return buffer.first(Physics2D::Raycast(from, to - from, (to - from).Length(), buffer));
}

void FlyingCharacter::Collide(const CustomCollision2D& collision) {
    const Ref<ObstacleGeneral> obstacle = collision.colliderInfo.obstacle;
    // Comes before the lookup below, so that a landing is compared and recalculated after
    // velocityInEnd has been set.
    if (obstacle->Type() == ObjectType::Ground && flyingVelocity.y < 0)
        SetFlyingVelocity(velocityInEnd);

    const auto predicted = ObstacleGenerator::Instance()->PrecalculatedCollisionData(obstacle, true);
    // Each collision overwrites this, so after a sweep it speaks for the last one handled.
    isCharacterInPredictedQueue =
        predicted && CheckIsCharacterInPredict(*predicted, *obstacle, collision.colliderInfo.colliderType);
    const PreCalculatedCollisionWithObstacle hit =
        isCharacterInPredictedQueue
            ? *predicted
            : obstacle->RecalculateFlyingVelocity({collision, flyingVelocity, currentFlyingCharacterState});

    // An obstacle is listed once however many of its hits count, while its own Collide runs for
    // each of them.
    if (hit.OutParams.WasCollide && !ArrayExtention::ArrayContains(obstaclesHitInShot, obstacle))
        obstaclesHitInShot.push_back(obstacle);
    obstacle->Collide(hit);
}

// The part that was hit must be the planned one, and both velocity components must lie within the
// obstacle's corners, limits included. With a plan of (-10, -5), left corners of -1 and -1 and
// right corners of 1 and 2, x may be -11 to -9 and y -6 to -3, so (-9.5, -4) follows the plan and
// (-8, -4) does not.
bool FlyingCharacter::CheckIsCharacterInPredict(const PreCalculatedCollisionWithObstacle& predictedInfo,
                                                const ObstacleGeneral& obstacle, ObjectType collideType) const {
    const Vector2 planned = predictedInfo.InParams.Velocity;
    const Vector2 least = planned + Vector2(obstacle.VelocityXleftCorner(), obstacle.VelocityYleftCorner());
    const Vector2 most = planned + Vector2(obstacle.VelocityXrightCorner(), obstacle.VelocityYrightCorner());
    return collideType == predictedInfo.InParams.Part() && least.x <= flyingVelocity.x && flyingVelocity.x <= most.x &&
           least.y <= flyingVelocity.y && flyingVelocity.y <= most.y;
}
