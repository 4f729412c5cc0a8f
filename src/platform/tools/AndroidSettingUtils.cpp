/*
 * Calls methods by name, splices text into the gradle template and collects files for Android
 * build steps. AddGradleElements looks up a tag for each element and hands it to PutTextByTag,
 * which reads the whole template, edits it in memory and writes it back. No state is kept here
 * between calls: the file on disk carries one insertion to the next.
 */
#include "platform/tools/AndroidSettingUtils.h"

#include "core/assets/PathUtils.h"
#include "core/text/StringExtension.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "platform/tools/GradleBuldSettings.h"

#include <filesystem>
#include <fnmatch.h>

using namespace engine;

namespace AndroidSettingUtils {

std::vector<std::string> SplitString(std::string_view text) {
    // The pieces are views into text, so they are copied into strings that can outlive it.
    const std::vector<std::string_view> pieces = Split(text, AndroidUtilsConstants::GRADLE_SEPARATOR);
    return {pieces.begin(), pieces.end()};
}

bool IsArraysEquals(const GradleLines& first, const GradleLines& second) {
    return first == second;
}

bool HasMethod(const Methods& object, std::string_view name) {
    return object.contains(name);
}

Method GetMethod(const Methods& object, std::string_view name) {
    const auto found = object.find(name);
    return found == object.end() ? Method() : found->second;
}

// A missing method and one stored as an empty function end alike: an error in the log and an empty
// result.
std::any CallMethod(const Methods& object, std::string_view name, const std::vector<std::any>& parameters) {
    if (const Method method = GetMethod(object, name))
        return method(parameters);
    CustomDebug::LogError("Couldn't found method " + std::string(name));
    return {};
}

const Field* GetProperty(const Object& object, std::string_view name) {
    return object.GetType().FindField(name);
}

bool HasProperty(const Object& object, std::string_view name) {
    return GetProperty(object, name) != nullptr;
}

void AddGradleElements(const std::vector<AndroidGradleElement>& elements, const std::string& dataFolder) {
    const std::string file = PathUtils::AppendPathComponent(dataFolder, AndroidUtilsConstants::GRADLE_FILE_PATH);
    for (const AndroidGradleElement& element : elements)
        if (const std::string tag = GradleBuldSettings::GetTagByType(element.type); !tag.empty())
            PutTextByTag(tag, Trim(element.additionalText), file);
}

void PutTextByTag(std::string_view tag, std::string_view text, const std::string& file) {
    const std::optional<std::string> contents = ReadFile(file);
    if (!contents)
        throw std::runtime_error("Cannot read " + file);
    // The tag goes back in after the text, so it is still there for the next insertion: A and then
    // B put above tag T give the lines A, B, T. An empty text is found in any file, so it changes
    // nothing.
    if (contents->find(tag) != std::string::npos && contents->find(text) == std::string::npos)
        WriteFile(file, StringExtension::Replace(*contents, tag, std::string(text).append("\n").append(tag)));
}

std::vector<std::string> GetAllFilesInDirectory(const std::string& directory, const std::string& mask) {
    std::vector<std::string> nested;
    std::vector<std::string> own;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(directory)) {
        // Subdirectories are entered whatever their names; the mask is held against file names
        // alone, not whole paths. The iterator has no fixed order, so neither do the files within
        // one directory.
        if (entry.is_directory()) {
            const std::vector<std::string> inside = GetAllFilesInDirectory(entry.path(), mask);
            nested.insert(nested.end(), inside.begin(), inside.end());
        } else if (fnmatch(mask.c_str(), entry.path().filename().c_str(), 0) == 0) {
            own.push_back(entry.path());
        }
    }
    nested.insert(nested.end(), own.begin(), own.end());
    return nested;
}

} // namespace AndroidSettingUtils
