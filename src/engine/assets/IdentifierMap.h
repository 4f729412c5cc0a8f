#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The map that the bake writes among the loose files, "guids". Each line lists one file that the bake made: its
// identifier (Resources::Identifier), 32 characters, and straight after it the file's project path,
// "Assets/Resources/PATH.asset" for a resource and "Assets/StreamingAssets/NAME" for a loose file.
namespace engine::IdentifierMap {

constexpr std::string_view FILE_NAME = "guids";

struct Line {
    std::string_view identifier;
    std::string_view path;
};

// Every line that holds a path, in order, pointing into the text. Empty and short lines are passed over.
std::vector<Line> Read(std::string_view text);
// The line, ended, that lists a path under its identifier.
std::string Write(std::string_view identifier, std::string_view path);

// The project paths of a resource ("levels/Debut") and of a loose file ("icon.png").
std::string ResourcePath(std::string_view resource);
std::string LooseFilePath(std::string_view file);
// What a listed path names: the resource or the loose file; nothing for a path of the other kind.
std::optional<std::string_view> ListedResource(std::string_view path);
std::optional<std::string_view> ListedLooseFile(std::string_view path);

} // namespace engine::IdentifierMap
