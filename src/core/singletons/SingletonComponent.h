#pragma once

#include "core/singletons/SceneSingleton.h"
#include "engine/base/WorldLocal.h"
#include "engine/data/Fields.h"

// The base of every manager: `class Scheduler : public SingletonComponent<Scheduler>`.
// A manager that overrides Awake or OnDestroy calls the one here too.
template <class T>
class SingletonComponent : public engine::Component {
public:
    // Made on demand, with a warning, if no template has made it. None once it has been destroyed.
    static engine::Ref<T> Instance() { return static_cast<T*>(store->GetSingleton(engine::TypeOf<T>()).Get()); }
    static engine::Ref<T> InstanceIfExist() { return static_cast<T*>(store->InstanceIfExist().Get()); }

protected:
    // False lets a component of this class exist without being the instance.
    virtual bool IsSingletonObject() const { return true; }

    void Awake() override {
        if (IsSingletonObject())
            store->InternalAwake(*this);
    }

    void OnDestroy() override {
        if (IsSingletonObject())
            store->InternalDestroy(*this);
    }

private:
    static inline engine::WorldLocal<InternalSingleton::SceneSingleton> store;
};
