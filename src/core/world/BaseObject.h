#pragma once

#include "core/pools/IPoolCallback.h"
#include "engine/scene/Component.h"
#include "obstacles/records/ObjectType.h"

// Marks a component that a collider's reporter may name as the collider's owner.
class IOnColliderHandler {
protected:
    ~IOnColliderHandler() = default;
};

// Anything in the world that can be hit: the characters, the obstacles, the boards.
class BaseObject : public engine::Component, public IPoolCallback, public IOnColliderHandler {
public:
    static void Describe(engine::Fields<BaseObject>& fields);

    ObjectType Type() const { return type; }

private:
    ObjectType type = ObjectType::None;
};
