#pragma once

#include "engine/data/Enum.h"
#include "engine/data/Forward.h"

ENGINE_ENUM(AndroidGradleTagType, Dependencies = 0, Repositories = 1);
ENGINE_ENUM(AndroidManifestParent, Manifest = 0, Application = 1, MainActivity = 2);

// None differs from empty.
using GradleLines = std::optional<std::vector<std::string>>;

// One line for the gradle template.
struct AndroidGradleElement {
    bool operator==(const AndroidGradleElement&) const = default;

    AndroidGradleTagType type = AndroidGradleTagType::Dependencies;
    std::string additionalText;
};

// One fragment for the manifest.
struct AndroidManifestElement {
    static void Describe(engine::Fields<AndroidManifestElement>& fields);

    const std::string& Content() const { return content.empty() ? contentFormat : content; }
    // Fills in "{0}", "{1}" and so on. A value of digits alone is escaped, in the list too, or the manifest would take
    // it for a number.
    void SetValues(std::vector<std::string>& values);

    AndroidManifestParent parent = AndroidManifestParent::Manifest;
    std::string contentFormat;
    std::string content;
};

// What one bridge's Java half needs of an Android build.
class AndroidBuildSettings {
public:
    AndroidBuildSettings() = default;
    AndroidBuildSettings(GradleLines dependenciesGradle, GradleLines repositoriesGradle);
    static void Describe(engine::Fields<AndroidBuildSettings>& fields);

    void SetGradleElements(GradleLines dependenciesGradle, GradleLines repositoriesGradle);
    bool IsSettingsChange(const GradleLines& dependenciesGradle, const GradleLines& repositoriesGradle) const;
    // The dependencies, then the repositories.
    std::vector<AndroidGradleElement> AndroidGradleElements() const;

    std::vector<AndroidManifestElement>& AndroidManifestElements() { return androidManifestElements; }
    void SetKeysToManifest(std::vector<std::string> keys);

    bool IsUseStartGradleElements() const { return isUseStartGradleElements; }
    void SetIsUseStartGradleElements(bool isUsed) { isUseStartGradleElements = isUsed; }

private:
    GradleLines dependenciesGradleElements;
    GradleLines repositoriesGradleElements;
    std::vector<AndroidManifestElement> androidManifestElements;
    bool isUseStartGradleElements = false;
};
