#pragma once

#include "engine/scene/Component.h"

namespace InternalSingleton {

// Which component is the one instance of a manager class.
class SceneSingleton {
public:
    engine::Ref<engine::Component> InstanceIfExist() const { return instance; }
    // Makes one under "AutoSingletons" when there is none, unless the last one has been destroyed.
    engine::Ref<engine::Component> GetSingleton(const engine::RecordType& type);

    void InternalAwake(engine::Component& component);
    void InternalDestroy(const engine::Component& component);

private:
    engine::Ref<engine::Component> instance;
    int globalInstanceCount = 0;
    bool destroySingletonCalled = false;
};

} // namespace InternalSingleton
