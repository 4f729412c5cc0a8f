#pragma once

#include "core/world/BaseObject.h"
#include "obstacles/records/CollisionAffectType.h"

namespace engine {
class Collider2D;
}

// Stands beside a collider, and traces a hit on it back to its owner.
template <class T>
class ColliderReporter : public engine::Component {
public:
    engine::Ref<T> ColliderHandler() const { return colliderHandler; }
    void SetColliderHandler(engine::Ref<T> handler) { colliderHandler = handler; }

protected:
    engine::Ref<T> colliderHandler;
};

// Says which part of a world object a collider is, and what hitting it does.
class BaseObjectColliderReporter : public ColliderReporter<BaseObject> {
public:
    static void Describe(engine::Fields<BaseObjectColliderReporter>& fields);

    ObjectType ColliderType() const { return colliderType; }
    void SetColliderType(ObjectType part) { colliderType = part; }
    CollisionAffectType GetCollisionAffectType() const { return collisionAffectType; }
    // Rank among parts hit at once. A penguin flying to the left comes from the right.
    int SortOrderFromLeft() const { return sortOrderFromLeft; }
    int SortOrderFromRight() const { return sortOrderFromRight; }
    bool IsDisabledInEndLevel() const { return isDisabledInEndLevel; }
    engine::Ref<engine::Collider2D> Collider() const;

private:
    ObjectType colliderType = ObjectType::None;
    CollisionAffectType collisionAffectType = CollisionAffectType::None;
    int sortOrderFromLeft = 0;
    int sortOrderFromRight = 0;
    bool isDisabledInEndLevel = false;
};
