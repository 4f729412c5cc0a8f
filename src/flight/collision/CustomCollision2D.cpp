/*
 * Turns a collider into a hit by looking up its reporter, part type and obstacle once, in the
 * constructor. The multicast test and the comparer then work from these stored results.
 */
#include "flight/collision/CustomCollision2D.h"

#include "core/CustomDebug.h"
#include "core/utility/ArrayExtention.h"
#include "core/world/BaseObjectColliderReporter.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "obstacles/ObstacleGeneral.h"

#include <stdexcept>

using namespace engine;

CustomCollision2D::CustomCollision2D(Vector3 point, Ref<Collider2D> collider) : point(point) {
    if (!collider) {
        CustomDebug::LogError("BUG = ");
        throw std::invalid_argument("a collision needs a collider");
    }
    colliderInfo.collider = collider;
    colliderInfo.reporter = collider->GetComponent<BaseObjectColliderReporter>();
    // Without a reporter the hit is still usable: its type stays None and its obstacle stays
    // empty.
    if (!colliderInfo.reporter)
        return;
    colliderInfo.colliderType = colliderInfo.reporter->ColliderType();
    colliderInfo.obstacle = colliderInfo.reporter->ColliderHandler().As<ObstacleGeneral>();
}

std::uint64_t CustomCollision2D::GetHandlerObjectHash() const {
    // Hits without a reporter share the value 0, so they pass for hits on one handler.
    return colliderInfo.reporter ? colliderInfo.reporter->ColliderHandler().Id() : 0;
}

bool CustomColliders2DComparer::Equals(const CustomCollision2D& x, const CustomCollision2D& y) const {
    return compareOnlyHandler ? IsEqualsHandlers(x, y) : IsEqualsCollisions(x, y);
}

bool CustomColliders2DComparer::IsEqualsHandlers(const CustomCollision2D& x, const CustomCollision2D& y) {
    return x.GetHandlerObjectHash() == y.GetHandlerObjectHash();
}

bool CustomColliders2DComparer::IsEqualsCollisions(const CustomCollision2D& x, const CustomCollision2D& y) {
    // Two ordinary parts of different types on one obstacle stay separate, but if either is
    // multicast they compare equal. Testing x's obstacle is enough, since both hits have the same
    // handler here.
    return IsEqualsHandlers(x, y) && (x.colliderInfo.colliderType == y.colliderInfo.colliderType ||
                                      !x.colliderInfo.obstacle || x.IsMulticast() || y.IsMulticast());
}

bool CustomCollision2D::IsMulticast() const {
    return colliderInfo.obstacle &&
           ArrayExtention::ArrayContains(colliderInfo.obstacle->CollisionMulticasts(), colliderInfo.colliderType);
}
