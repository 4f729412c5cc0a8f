/*
 * Holds the game's own gradle dependencies and the table that turns a tag type into its marker in
 * the template. The dependencies are kept as one tab-separated string and cut up on request, while
 * the table is built once and shared by every lookup.
 */
#include "platform/tools/GradleBuldSettings.h"

#include "platform/tools/AndroidSettingUtils.h"

using namespace engine;

namespace {

// A tab ends each piece but the last, since one there would add an empty piece. The $ names pass
// through SplitString as they stand, and the piece that starts with // reaches gradle as a
// comment.
constexpr auto DEPENDENCIES_GRADLE_ELEMENTS = "compile \"com.android.support:appcompat-v7:$SUPPORT_V7\"\t"
                                              "compile \"com.android.support:support-compat:$SUPPORT_V7\"\t"
                                              "//compile \"com.google.firebase:firebase-core:$GOOGLE_PLAY_SERVICES\"\t"
                                              "compile 'com.google.code.gson:gson:2.8.2'\t"
                                              "compile 'org.jsoup:jsoup:1.8.3'";

} // namespace

void GradleBuldSettings::Describe(Fields<GradleBuldSettings>& fields) {
    fields.Add("androidSettings", &GradleBuldSettings::androidSettings);
    fields.Add("files", &GradleBuldSettings::files);
    fields.Add("versionGradleTags", &GradleBuldSettings::versionGradleTags);
}

std::vector<std::string> GradleBuldSettings::DependenciesGradleElements() {
    return AndroidSettingUtils::SplitString(DEPENDENCIES_GRADLE_ELEMENTS);
}

const std::map<AndroidGradleTagType, std::string>& GradleBuldSettings::TagsInfos() {
    // Built on the first call and kept until the program ends, so the returned reference and the
    // iterators that GetTagByType compares stay valid.
    static const std::map<AndroidGradleTagType, std::string> tagsInfos{
        {AndroidGradleTagType::Dependencies, AndroidGradleTagString::DEPENDENCIES},
        {AndroidGradleTagType::Repositories, AndroidGradleTagString::REPOSITORIES}};
    return tagsInfos;
}

std::string GradleBuldSettings::GetTagByType(AndroidGradleTagType type) {
    if (const auto found = TagsInfos().find(type); found != TagsInfos().end())
        return found->second;
    CustomDebug::LogError("Tag " + EnumName(type) + " not found");
    return {};
}
