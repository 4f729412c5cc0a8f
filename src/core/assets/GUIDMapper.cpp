/*
 * Loads the identifier map from its loose file once and answers look-ups from memory. Both an
 * explicit RuntimeInitialize and the first look-up lead to the same read, and paths that climb out
 * of the content are dropped while parsing.
 */
#include "core/assets/GUIDMapper.h"

#include "core/CustomDebug.h"
#include "core/assets/PathUtils.h"
#include "engine/assets/IdentifierMap.h"
#include "engine/base/Files.h"
#include "engine/base/WorldLocal.h"

#include <chrono>
#include <fmt/core.h>

using namespace engine;

namespace GUIDMapper {
namespace {

// An empty optional means not read yet, which differs from a map that was read and has no entries.
WorldLocal<std::optional<Map>> guidMap;

Map ReadMap() {
    const auto start = std::chrono::steady_clock::now();
    const std::string path = PathUtils::GetStreamingAssetsFile(std::string(IdentifierMap::FILE_NAME));
    const std::optional<std::string> text = ReadFile(path);
    if (!text) {
        CustomDebug::LogError("GUIDMapper.Error can't find file : " + path);
        // The empty map counts as read, so a missing file is reported once and not tried again.
        return {};
    }
    Map map = Parse(*text);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    CustomDebug::Log(fmt::format("GUIDMapper.Parse by : {:.10f} miliseconds for {}", took.count(), map.size()));
    return map;
}

} // namespace

Map Parse(std::string_view text) {
    Map map;
    for (const auto& [identifier, path] : IdentifierMap::Read(text)) {
        // If an identifier comes twice, emplace keeps the first accepted path.
        if (PathUtils::StaysInsideFolder(path))
            map.emplace(identifier, path);
        else
            CustomDebug::LogError(fmt::format("GUIDMapper.Error path leaves the content : {}", path));
    }
    return map;
}

void RuntimeInitialize() {
    if (!*guidMap)
        *guidMap = ReadMap();
}

std::string GUIDToAssetPath(std::string_view guid) {
    // Fills the optional, which the next line dereferences unchecked.
    RuntimeInitialize();
    const Map& map = **guidMap;
    if (const auto found = map.find(guid); found != map.end())
        return found->second;
    CustomDebug::Log(fmt::format("GUIDMapper.Log can't find path for Guid : {}", guid));
    return {};
}

} // namespace GUIDMapper
