#pragma once

#include "engine/base/Event.h"
#include "platform/bridge/JavaClass.h"

#include <utility>

// A handler of the Java half's reports, and how long a report waits before it is handed over.
struct NxAndroidCallback {
    void DynamicInvoke(const JavaArguments& values, engine::Handle delayTarget) const;

    engine::Action<const JavaArguments&> proxyCallback;
    float time = -1; // real seconds; negative for at once
};

namespace NxAndroidJavaCallback {

constexpr std::string_view NXKIT_INTERFACE_CALLBACK = "com.nxkit.NxActivity.INxKitCallback";
constexpr float AT_ONCE = -1;

// What the Java half is given to call back on.
class JavaProxyCallback {
public:
    explicit JavaProxyCallback(NxAndroidCallback callback);

    // Values of another shape than the handler's are an error, and the handler does not run.
    void OnCallback(const JavaArguments& values = {}) const;

private:
    NxAndroidCallback proxyCallback;
};

namespace detail {

[[noreturn]] void ThrowWrongShape();

template <class Value>
Value Unbox(const JavaValue& boxed) {
    if (const Value* value = std::get_if<Value>(&boxed))
        return *value;
    if (!std::is_same_v<Value, std::string> || !std::holds_alternative<std::monostate>(boxed))
        ThrowWrongShape();
    return {};
}

template <class... Args, std::size_t... Index>
void CallUnboxed(const engine::Action<Args...>& handler, const JavaArguments& values, std::index_sequence<Index...>) {
    if (values.size() != sizeof...(Args))
        ThrowWrongShape();
    handler(Unbox<std::decay_t<Args>>(values[Index])...);
}

} // namespace detail

template <class... Args>
JavaCallback ProxyCallback(engine::Action<Args...> handler, float time = AT_ONCE) {
    const auto unboxing = [handler = std::move(handler)](const JavaArguments& values) {
        detail::CallUnboxed(handler, values, std::index_sequence_for<Args...>());
    };
    return std::make_shared<JavaProxyCallback>(NxAndroidCallback{unboxing, time});
}

template <class... Args>
JavaCallback ProxyCallback(void (*handler)(Args...), float time = AT_ONCE) {
    return ProxyCallback(engine::Action<Args...>(handler), time);
}

// For a report that only needs passing on. The event is a static one.
template <class... Args>
JavaCallback ProxyCallback(engine::Event<Args...>& event, float time = AT_ONCE) {
    return ProxyCallback(engine::Action<Args...>(&event, &engine::Event<Args...>::Raise), time);
}

} // namespace NxAndroidJavaCallback
