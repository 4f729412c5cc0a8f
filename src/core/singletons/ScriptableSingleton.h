#pragma once

#include "core/CustomDebug.h"
#include "engine/assets/Resources.h"

// The base of a settings class, whose one instance is the resource settings/<ClassName>.
template <class T>
class ScriptableSingleton : public engine::Resource {
public:
    // Has the class's defaults when there is no such resource.
    static engine::Ref<T> Instance() {
        if (!DoesInstanceExist()) {
            CustomDebug::LogWarning("No instance of " + FileName() + " found, using default values");
            cachedInstance = engine::Resources::Create<T>();
        }
        return cachedInstance;
    }

    static bool DoesInstanceExist() {
        if (!cachedInstance)
            cachedInstance = engine::Resources::Load<T>("settings/" + FileName());
        return static_cast<bool>(cachedInstance);
    }

    static std::string FileName() { return engine::PlainName(typeid(T)); }

private:
    static inline engine::Ref<T> cachedInstance;
};
