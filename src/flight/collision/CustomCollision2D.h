#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector.h"
#include "obstacles/records/ObjectType.h"

namespace engine {
class Collider2D;
}
class BaseObjectColliderReporter;
class ObstacleGeneral;

// One hit, real or planned: where it is, and which part of which obstacle.
struct CustomCollision2D {
    struct ColliderInfo {
        engine::Ref<engine::Collider2D> collider;
        ObjectType colliderType = ObjectType::None;
        engine::Ref<BaseObjectColliderReporter> reporter;
        engine::Ref<ObstacleGeneral> obstacle;
    };

    CustomCollision2D() = default;
    // Throws std::invalid_argument without a collider.
    CustomCollision2D(engine::Vector3 point, engine::Ref<engine::Collider2D> collider);

    void ChangeCollisionPosition(engine::Vector3 newPos) { point = newPos; }
    // Tells the collider's owner from any other; 0 without a reporter.
    std::uint64_t GetHandlerObjectHash() const;
    // Whether the part counts even when another part of its obstacle is hit first.
    bool IsMulticast() const;

    ColliderInfo colliderInfo;
    engine::Vector3 point;
    bool isNeedToCollide = true;
};

// Tells whether two hits count as one.
class CustomColliders2DComparer {
public:
    explicit CustomColliders2DComparer(bool compareOnlyHandler) : compareOnlyHandler(compareOnlyHandler) {}

    bool Equals(const CustomCollision2D& x, const CustomCollision2D& y) const;
    static bool IsEqualsHandlers(const CustomCollision2D& x, const CustomCollision2D& y);
    static bool IsEqualsCollisions(const CustomCollision2D& x, const CustomCollision2D& y);

private:
    bool compareOnlyHandler;
};
