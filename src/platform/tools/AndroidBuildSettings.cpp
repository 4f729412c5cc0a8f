/*
 * Holds the gradle lines and manifest fragments that a bridge adds to an Android build. Gradle
 * lines are kept in two optional lists, which AndroidGradleElements joins into one list tagged by
 * type. Manifest fragments are templates: SetKeysToManifest passes one list of keys to each of
 * them, and SetValues puts the keys in place of the numbered marks.
 */
#include "platform/tools/AndroidBuildSettings.h"

#include "core/CustomDebug.h"
#include "core/text/StringExtension.h"
#include "engine/data/Fields.h"
#include "platform/tools/AndroidSettingUtils.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr std::string_view UNICODE_FORMAT = "\\u{0:04X}";

std::string EscapeNumber(const std::string& value) {
    if (value.find_first_not_of("0123456789") != std::string::npos)
        return value;
    std::string escaped;
    for (const char digit : value)
        escaped += fmt::format(UNICODE_FORMAT, static_cast<int>(digit));
    return escaped;
}

} // namespace

void AndroidManifestElement::Describe(Fields<AndroidManifestElement>& fields) {
    fields.Add("parent", &AndroidManifestElement::parent);
    fields.Add("contentFormat", &AndroidManifestElement::contentFormat);
    fields.Add("content", &AndroidManifestElement::content);
}

void AndroidManifestElement::SetValues(std::vector<std::string>& values) {
    // With no values the earlier content stays as it is.
    if (values.empty())
        return CustomDebug::Log("Values is null");
    // Starts from the template again, so a second call finds the marks and can fill in new values.
    content = contentFormat;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Writing the escaped value back is harmless for the next element: it now holds a
        // backslash, so it is not escaped twice.
        values[i] = EscapeNumber(values[i]);
        // Doubled braces print as single ones, so index 0 looks for "{0}".
        content = StringExtension::Replace(content, fmt::format("{{{}}}", i), values[i]);
    }
}

AndroidBuildSettings::AndroidBuildSettings(GradleLines dependenciesGradle, GradleLines repositoriesGradle) {
    SetGradleElements(std::move(dependenciesGradle), std::move(repositoriesGradle));
}

void AndroidBuildSettings::Describe(Fields<AndroidBuildSettings>& fields) {
    fields.Add("dependenciesGradleElements", &AndroidBuildSettings::dependenciesGradleElements);
    fields.Add("repositoriesGradleElements", &AndroidBuildSettings::repositoriesGradleElements);
    fields.Add("androidManifestElements", &AndroidBuildSettings::androidManifestElements);
    fields.Add("isUseStartGradleElements", &AndroidBuildSettings::isUseStartGradleElements);
}

void AndroidBuildSettings::SetGradleElements(GradleLines dependenciesGradle, GradleLines repositoriesGradle) {
    dependenciesGradleElements = std::move(dependenciesGradle);
    repositoriesGradleElements = std::move(repositoriesGradle);
}

bool AndroidBuildSettings::IsSettingsChange(const GradleLines& dependenciesGradle,
                                            const GradleLines& repositoriesGradle) const {
    return !AndroidSettingUtils::IsArraysEquals(dependenciesGradle, dependenciesGradleElements) ||
           !AndroidSettingUtils::IsArraysEquals(repositoriesGradle, repositoriesGradleElements);
}

std::vector<AndroidGradleElement> AndroidBuildSettings::AndroidGradleElements() const {
    std::vector<AndroidGradleElement> elements;
    const auto add = [&](AndroidGradleTagType type, const GradleLines& lines) {
        // A list that is None adds no lines, just like an empty one.
        for (const std::string& line : lines.value_or(std::vector<std::string>()))
            elements.push_back({type, line});
    };
    add(AndroidGradleTagType::Dependencies, dependenciesGradleElements);
    add(AndroidGradleTagType::Repositories, repositoriesGradleElements);
    return elements;
}

// The keys are taken by value because SetValues changes the list; the caller's own keys stay
// unescaped.
void AndroidBuildSettings::SetKeysToManifest(std::vector<std::string> keys) {
    for (AndroidManifestElement& element : androidManifestElements)
        element.SetValues(keys);
}
