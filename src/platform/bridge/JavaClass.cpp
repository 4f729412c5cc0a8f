/*
 * Builds full Java class names and routes calls through a single connected half, kept for each
 * world. A handle can be made before Connect, since its constructor only formats a name, but a
 * call made before it throws.
 */
#include "platform/bridge/JavaClass.h"

#include "engine/base/WorldLocal.h"

#include <fmt/core.h>
#include <stdexcept>

namespace {

engine::WorldLocal<IJavaHalf*> javaHalf;

} // namespace

// An absent text becomes Java's null, while an empty one stays a string.
JavaValue StringOrNull(const std::optional<std::string>& text) {
    return text ? JavaValue(*text) : JavaValue();
}

JavaClass::JavaClass(std::string_view package, std::string_view className)
    : name(fmt::format("com.nxkit.{0}.{1}", package, className)) {}

void JavaClass::Connect(IJavaHalf* half) {
    *javaHalf = half;
}

JavaValue JavaClass::Call(std::string_view methodName, const JavaArguments& args) const {
    if (!*javaHalf)
        throw std::logic_error(fmt::format("{}.{} was called while the bridge has no Java half", name, methodName));
    return (*javaHalf)->CallStatic(name, methodName, args);
}
