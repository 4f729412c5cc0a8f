/*
 * Gives the bridge class T one JavaClass for each world, built on the first call and used by both
 * CallStatic overloads. The class name is the registered one or else T's own, and it is settled at
 * that moment.
 */
#pragma once

#include "engine/base/WorldLocal.h"
#include "engine/data/Type.h"
#include "platform/bridge/JavaClass.h"

// The Java class behind the bridge class T, and named after it.
template <class T>
class NxAndroidJavaSingletone {
public:
    // Only counts before the first call.
    static void RegisterClassName(std::string name) { *className = std::move(name); }

    static void CallStatic(std::string_view methodName, const JavaArguments& args = {}) {
        Instance().CallStatic(methodName, args);
    }
    template <class Result>
    static Result CallStatic(std::string_view methodName, const JavaArguments& args = {}) {
        return Instance().template CallStatic<Result>(methodName, args);
    }

private:
    static const JavaClass& Instance() {
        if (!*instance) {
            if (className->empty())
                *className = engine::PlainName(typeid(T));
            // The name serves as package and class alike: NxActivity gives
            // com.nxkit.NxActivity.NxActivity. The handle copies it, so a later registration
            // changes nothing.
            instance->emplace(*className, *className);
        }
        return **instance;
    }

    static inline engine::WorldLocal<std::string> className;
    static inline engine::WorldLocal<std::optional<JavaClass>> instance;
};
