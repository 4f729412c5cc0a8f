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
// A project path names a resource when the first folder is in it and a loose file when the second is, wherever it
// stands in the path. A path with both names a resource.
constexpr std::string_view RESOURCE_FOLDER = "Resources/";
constexpr std::string_view LOOSE_FILE_FOLDER = "StreamingAssets/";

struct Line {
    std::string_view identifier;
    std::string_view path;
};

// Every line that holds a path, in order, pointing into the text. Empty and short lines are passed over.
std::vector<Line> Read(std::string_view text);
// The line, ended, that lists a path under its identifier.
std::string Write(std::string_view identifier, std::string_view path);

// The project paths that the bake lists for a resource ("levels/Debut") and for a loose file ("icon.png").
std::string ResourcePath(std::string_view resource);
std::string LooseFilePath(std::string_view file);
// What follows the first of the folder in a path. For a resource that is cut before its last dot, even one in a
// folder's name ("Assets/Resources/fx.v2/Flash" gives "fx"), and is empty when no dot stands between its first and
// last characters ("Assets/Resources/Flash"). Nothing when the folder is not in the path.
std::optional<std::string> ResourceIn(std::string_view path);
std::optional<std::string_view> LooseFileIn(std::string_view path);

} // namespace engine::IdentifierMap
