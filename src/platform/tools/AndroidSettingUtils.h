#pragma once

#include "platform/tools/AndroidBuildSettings.h"

#include <any>
#include <functional>
#include <map>

namespace engine {
class Object;
struct Field;
} // namespace engine

namespace AndroidUtilsConstants {

constexpr char GRADLE_SEPARATOR = '\t';
constexpr auto GRADLE_FILE_PATH = "Plugins/Android/mainTemplate.gradle";

} // namespace AndroidUtilsConstants

// What the steps of an Android build read the bridges' settings with, and write them into the project with.
// Trouble with a file is thrown.
namespace AndroidSettingUtils {

// The methods that an object lets a build step call by name.
using Method = std::function<std::any(const std::vector<std::any>&)>;
using Methods = std::map<std::string, Method, std::less<>>;

// At every tab; empty pieces stay.
std::vector<std::string> SplitString(std::string_view text);
bool IsArraysEquals(const GradleLines& first, const GradleLines& second);

bool HasMethod(const Methods& object, std::string_view name);
// Empty when there is none.
Method GetMethod(const Methods& object, std::string_view name);
std::any CallMethod(const Methods& object, std::string_view name, const std::vector<std::any>& parameters = {});
// Properties are data fields. Null when there is none.
const engine::Field* GetProperty(const engine::Object& object, std::string_view name);
bool HasProperty(const engine::Object& object, std::string_view name);

// Into the gradle template of the project whose data folder this is.
void AddGradleElements(const std::vector<AndroidGradleElement>& elements, const std::string& dataFolder);
// On a line of its own above every occurrence of the tag, unless the file holds the text already.
void PutTextByTag(std::string_view tag, std::string_view text, const std::string& file);
// The mask is a shell pattern. The files of subdirectories come first.
std::vector<std::string> GetAllFilesInDirectory(const std::string& directory, const std::string& mask);

} // namespace AndroidSettingUtils
