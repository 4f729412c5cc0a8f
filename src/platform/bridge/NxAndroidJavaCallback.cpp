/*
 * Delivers a Java report to its handler, either on the spot or through the scheduler, with one
 * shared dummy object as the target of the delayed calls.
 */
#include "platform/bridge/NxAndroidJavaCallback.h"

#include "core/scheduling/Scheduler.h"
#include "engine/scene/SceneObject.h"

#include <stdexcept>

using namespace engine;

void NxAndroidCallback::DynamicInvoke(const JavaArguments& values, Handle delayTarget) const {
    // Zero still goes through the scheduler; a negative time runs the handler inside this call.
    // The delayed lambda copies the handler and the values, because both may be gone when it runs.
    if (time >= 0)
        Scheduler::Instance()->CallMethodWithDelay(
            delayTarget, [handler = proxyCallback, values] { handler(values); }, time, true);
    else
        proxyCallback(values);
}

namespace NxAndroidJavaCallback {
namespace {

// The scheduler wants an object for every delayed call.
Ref<SceneObject> dummyObject;

} // namespace

JavaProxyCallback::JavaProxyCallback(NxAndroidCallback callback) : proxyCallback(std::move(callback)) {
    if (!dummyObject)
        dummyObject = SceneObject::Create("AndroidCallbacksDummy");
}

void JavaProxyCallback::OnCallback(const JavaArguments& values) const {
    proxyCallback.DynamicInvoke(values, dummyObject);
}

void detail::ThrowWrongShape() {
    throw std::invalid_argument("The Java half called back with values that the handler does not take");
}

} // namespace NxAndroidJavaCallback
