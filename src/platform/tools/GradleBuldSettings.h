#pragma once

#include "platform/bridge/BridgeSettings.h"

// The marker lines of the gradle template.
namespace AndroidGradleTagString {

constexpr auto DEPENDENCIES = "**DEPENDENCIES**";
constexpr auto REPOSITORIES = "**REPOSITORIES**";

} // namespace AndroidGradleTagString

// Marks a step that runs before a build. Lower orders go first.
struct PreProcessBuildAttribute {
    int callbackOrder = 1;
};

// What the game itself, apart from its bridges, needs of an Android build.
class GradleBuldSettings : public BridgeSettings<GradleBuldSettings> {
public:
    static void Describe(engine::Fields<GradleBuldSettings>& fields);

    static std::vector<std::string> DependenciesGradleElements();
    static const std::map<AndroidGradleTagType, std::string>& TagsInfos();
    // Empty, with an error in the log, for a type without a marker.
    static std::string GetTagByType(AndroidGradleTagType type);

    const std::vector<std::string>& Files() const { return files; }

private:
    std::vector<std::string> files;
    std::map<std::string, std::string> versionGradleTags;
};
