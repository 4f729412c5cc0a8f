#pragma once

#include "engine/base/Action.h"
#include "engine/data/Forward.h"

#include <string>

// A component with methods that content may name.
class IInvokable {
public:
    // Empty for a name it does not know.
    virtual engine::Action<> MethodNamed(std::string_view name) = 0;

protected:
    ~IInvokable() = default;
};

// A call to make later: a component's method named in content, or an action given by code.
struct InvokeData {
    static void Describe(engine::Fields<InvokeData>& fields);

    // The delay applies to a named method only. False when there was nothing to call.
    bool Call(float delay = 0);
    void Reset();

    engine::Ref<IInvokable> script;
    std::string method;
    engine::Action<> action; // given by code, and called at once when no named method is set
    bool isTrigger = false;
};
