#include "engine/assets/IdentifierMap.h"

#include "engine/base/Text.h"

namespace engine::IdentifierMap {
namespace {

constexpr std::size_t IDENTIFIER_LENGTH = 32;
constexpr std::string_view RESOURCE_FOLDER = "Assets/Resources/";
constexpr std::string_view RESOURCE_END = ".asset";
constexpr std::string_view LOOSE_FILE_FOLDER = "Assets/StreamingAssets/";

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

std::string ResourcePath(std::string_view resource) {
    return std::string(RESOURCE_FOLDER) + std::string(resource) + std::string(RESOURCE_END);
}

std::string LooseFilePath(std::string_view file) {
    return std::string(LOOSE_FILE_FOLDER) + std::string(file);
}

std::optional<std::string_view> ListedResource(std::string_view path) {
    if (!path.starts_with(RESOURCE_FOLDER) || !path.ends_with(RESOURCE_END))
        return std::nullopt;
    return path.substr(RESOURCE_FOLDER.size(), path.size() - RESOURCE_FOLDER.size() - RESOURCE_END.size());
}

std::optional<std::string_view> ListedLooseFile(std::string_view path) {
    if (!path.starts_with(LOOSE_FILE_FOLDER))
        return std::nullopt;
    return path.substr(LOOSE_FILE_FOLDER.size());
}

} // namespace engine::IdentifierMap
