/*
 * Every message, plain or formatted, ends in Write, the one place that checks whether diagnostics
 * are on. The formatted variants pass no context, so their lines never carry an object's path.
 */
#include "core/CustomDebug.h"

#include "core/text/StringExtension.h"
#include "engine/host/Application.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

void Write(LogLevel level, std::string_view message, Handle context) {
    if (!CustomDebug::Enable())
        return;
    // A component is named by its owner and a scene object by itself; an empty or other context
    // adds nothing. "Missing" about an object at path "A/B" becomes "Missing (A/B)".
    const Ref<Object> subject = context.GetObject();
    const Ref<Component> component = subject.As<Component>();
    const Ref<SceneObject> object = component ? component->Owner() : subject.As<SceneObject>();
    Log(level, std::string(message) + (object ? " (" + object->Path() + ")" : ""));
}

} // namespace

bool CustomDebug::Enable() {
    return Application::LogsDiagnostics();
}

void CustomDebug::Log(std::string_view message, Handle context) {
    Write(LogLevel::Info, message, context);
}

void CustomDebug::LogWarning(std::string_view message, Handle context) {
    Write(LogLevel::Warning, message, context);
}

void CustomDebug::LogError(std::string_view message, Handle context) {
    Write(LogLevel::Error, message, context);
}

void CustomDebug::LogFormat(std::string_view format, Arguments arguments) {
    // The text is built before Write checks the switch, so formatting costs time even when nothing
    // is logged.
    Log(StringExtension::Format(format, arguments));
}

void CustomDebug::LogWarningFormat(std::string_view format, Arguments arguments) {
    LogWarning(StringExtension::Format(format, arguments));
}

void CustomDebug::LogErrorFormat(std::string_view format, Arguments arguments) {
    LogError(StringExtension::Format(format, arguments));
}
