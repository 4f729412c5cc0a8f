#pragma once

#include "engine/scene/Component.h"

// A component that can be found by its class, or any base of it, from its waking until its destruction.
class RegisteredComponent : public engine::Component {
protected:
    void Awake() override;
    void OnDestroy() override;
};

class RegisteredComponentController {
public:
    static void Register(engine::Ref<RegisteredComponent> component);
    static void Unregister(engine::Ref<RegisteredComponent> component);

    // In the order they woke.
    template <class T>
    static std::vector<engine::Ref<T>> GetAllOfType() {
        std::vector<engine::Ref<T>> found;
        for (const engine::Ref<RegisteredComponent>& component : All())
            if (const engine::Ref<T> match = component.As<T>())
                found.push_back(match);
        return found;
    }

    template <class T>
    static int InstanceCountOfType() {
        return static_cast<int>(GetAllOfType<T>().size());
    }

private:
    static std::vector<engine::Ref<RegisteredComponent>>& All();
};
