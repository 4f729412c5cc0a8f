/*
 * Converts between the text of the identifier map and its entries, and between project paths and
 * the names of resources and loose files. A line has no separator: Read cuts it at a fixed column,
 * so Write must be given an identifier of exactly 32 characters.
 */
#include "engine/assets/IdentifierMap.h"

#include "engine/base/Text.h"

namespace engine::IdentifierMap {
namespace {

constexpr std::size_t IDENTIFIER_LENGTH = 32;
constexpr std::string_view PROJECT_FOLDER = "Assets/";
constexpr std::string_view RESOURCE_END = ".asset";

std::optional<std::string_view> After(std::string_view path, std::string_view folder) {
    const std::size_t found = path.find(folder);
    return found == path.npos ? std::nullopt : std::optional(path.substr(found + folder.size()));
}

} // namespace

std::vector<Line> Read(std::string_view text) {
    std::vector<Line> lines;
    for (const std::string_view line : Split(text, '\n'))
        if (line.size() > IDENTIFIER_LENGTH)
            lines.push_back({line.substr(0, IDENTIFIER_LENGTH), line.substr(IDENTIFIER_LENGTH)});
    return lines;
}

std::string Write(std::string_view identifier, std::string_view path) {
    return std::string(identifier) + std::string(path) + '\n';
}

// "levels/Debut" becomes "Assets/Resources/levels/Debut.asset", which ResourceIn turns back into
// "levels/Debut". The end added here supplies the last dot, so a name with a dot of its own, such
// as "fx.v2", also comes back whole.
std::string ResourcePath(std::string_view resource) {
    return std::string(PROJECT_FOLDER) + std::string(RESOURCE_FOLDER) + std::string(resource) +
           std::string(RESOURCE_END);
}

std::string LooseFilePath(std::string_view file) {
    return std::string(PROJECT_FOLDER) + std::string(LOOSE_FILE_FOLDER) + std::string(file);
}

std::optional<std::string> ResourceIn(std::string_view path) {
    const std::optional<std::string_view> inside = After(path, RESOURCE_FOLDER);
    return inside ? std::optional(std::string(BeforeLast(*inside, '.'))) : std::nullopt;
}

std::optional<std::string_view> LooseFileIn(std::string_view path) {
    return After(path, LOOSE_FILE_FOLDER);
}

} // namespace engine::IdentifierMap
