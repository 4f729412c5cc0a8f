#pragma once

#include "engine/base/Ref.h"

#include <initializer_list>
#include <string_view>

// The game's own diagnostics. A released game writes none of them, so nothing may depend on one.
namespace CustomDebug {

using Arguments = std::initializer_list<std::string_view>;

bool Enable();

// The context is the scene object or component that the message is about.
void Log(std::string_view message, engine::Handle context = {});
void LogWarning(std::string_view message, engine::Handle context = {});
void LogError(std::string_view message, engine::Handle context = {});

// With numbered placeholders, "{0}".
void LogFormat(std::string_view format, Arguments arguments);
void LogWarningFormat(std::string_view format, Arguments arguments);
void LogErrorFormat(std::string_view format, Arguments arguments);

} // namespace CustomDebug
