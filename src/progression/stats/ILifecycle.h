#pragma once

namespace engine {
class Component;
}

// A plain object that lives through the hooks of the component that holds it.
class ILifecycle {
public:
    virtual void OnHolderAwake(engine::Component& holder) = 0;
    virtual void OnHolderEnable() = 0;
    virtual void OnHolderDisable() = 0;
    virtual void OnHolderStart(engine::Component& holder) = 0;
    virtual void OnHolderUpdate(float deltaTime) = 0;

protected:
    ~ILifecycle() = default;
};
