#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Nothing when the file cannot be read.
std::optional<std::string> ReadFile(const std::string& path);
// Makes missing folders and replaces the file in one step, so a reader never sees half of it. Throws on failure.
void WriteFile(const std::string& path, std::string_view bytes);

} // namespace engine
