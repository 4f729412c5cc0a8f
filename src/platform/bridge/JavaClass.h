#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace NxAndroidJavaCallback {
class JavaProxyCallback;
}

using JavaCallback = std::shared_ptr<NxAndroidJavaCallback::JavaProxyCallback>;
using JavaStrings = std::vector<std::optional<std::string>>;
using JavaBytes = std::vector<std::uint8_t>;
// What can cross the bridge. The first alternative is Java's null.
using JavaValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, JavaStrings,
                               JavaBytes, JavaCallback>;
using JavaArguments = std::vector<JavaValue>;

JavaValue StringOrNull(const std::optional<std::string>& text);

// The far side of the bridge.
class IJavaHalf {
public:
    virtual ~IJavaHalf() = default;

    // Throws for an unknown class or method, and for arguments of the wrong kinds.
    virtual JavaValue CallStatic(std::string_view className, std::string_view methodName,
                                 const JavaArguments& args) = 0;
};

// The handle of a class of the Java half. What a call throws reaches its caller.
class JavaClass {
public:
    // "com.nxkit.<package>.<className>"
    JavaClass(std::string_view package, std::string_view className);

    // For the rest of the world, which the half must outlast.
    static void Connect(IJavaHalf* half);

    void CallStatic(std::string_view methodName, const JavaArguments& args = {}) const { Call(methodName, args); }
    // A null string reads as the empty one.
    template <class Result>
    Result CallStatic(std::string_view methodName, const JavaArguments& args = {}) const {
        const JavaValue result = Call(methodName, args);
        if constexpr (std::is_same_v<Result, std::string>)
            if (std::holds_alternative<std::monostate>(result))
                return {};
        return std::get<Result>(result);
    }

private:
    JavaValue Call(std::string_view methodName, const JavaArguments& args) const;

    std::string name;
};
