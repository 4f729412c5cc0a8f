#include "core/assets/GUIDMapper.h"

#include "core/CustomDebug.h"
#include "core/assets/PathUtils.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/base/WorldLocal.h"

#include <chrono>
#include <fmt/core.h>

using namespace engine;

namespace GUIDMapper {
namespace {

WorldLocal<std::optional<Map>> guidMap;

Map ReadMap() {
    const auto start = std::chrono::steady_clock::now();
    const std::string path = PathUtils::GetStreamingAssetsFile("guids");
    const std::optional<std::string> text = ReadFile(path);
    if (!text) {
        CustomDebug::LogError("GUIDMapper.Error can't find file : " + path);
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
    for (const std::string_view line : Split(text, '\n')) {
        if (line.size() <= GUID_LENGTH)
            continue;
        const std::string_view path = line.substr(GUID_LENGTH);
        if (PathUtils::StaysInsideFolder(path))
            map.emplace(line.substr(0, GUID_LENGTH), path);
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
    RuntimeInitialize();
    const Map& map = **guidMap;
    if (const auto found = map.find(guid); found != map.end())
        return found->second;
    CustomDebug::Log(fmt::format("GUIDMapper.Log can't find path for Guid : {}", guid));
    return {};
}

} // namespace GUIDMapper
