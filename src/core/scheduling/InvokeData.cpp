#include "core/scheduling/InvokeData.h"

#include "core/scheduling/Scheduler.h"

using namespace engine;

void InvokeData::Describe(Fields<InvokeData>& fields) {
    fields.Add("script", &InvokeData::script);
    fields.Add("method", &InvokeData::method);
    fields.Add("isTrigger", &InvokeData::isTrigger);
}

bool InvokeData::Call(float delay) {
    if (script && !method.empty()) {
        Scheduler::Instance()->CallMethodWithDelay(script, script->MethodNamed(method), delay);
        return true;
    }
    if (action) {
        action();
        return true;
    }
    if (isTrigger)
        Reset();
    return false;
}

void InvokeData::Reset() {
    script = nullptr;
    method.clear();
    action = nullptr;
}
