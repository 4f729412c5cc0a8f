#include "core/preferences/CustomPlayerPrefs.h"

#include "core/text/NumberText.h"
#include "engine/storage/Preferences.h"

using namespace engine;

namespace CustomPlayerPrefs {
namespace {

constexpr int BOOL_TRUE_INT_VALUE = 1;
constexpr int BOOL_FALSE_INT_VALUE = 0;
constexpr int DOUBLE_DIGITS = 17;

int ToInt(bool value) {
    return value ? BOOL_TRUE_INT_VALUE : BOOL_FALSE_INT_VALUE;
}

void SaveIf(bool isSaveImmediately) {
    if (isSaveImmediately)
        Save();
}

} // namespace

int GetInt(std::string_view key, int defaultValue) {
    return Preferences::GetInt(key, defaultValue);
}

float GetFloat(std::string_view key, float defaultValue) {
    return Preferences::GetFloat(key, defaultValue);
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    return Preferences::GetString(key, defaultValue);
}

bool GetBool(std::string_view key, bool defaultValue) {
    return GetInt(key, ToInt(defaultValue)) == BOOL_TRUE_INT_VALUE;
}

double GetDouble(std::string_view key, double defaultValue) {
    return NumberText::Parse<double>(GetString(key)).value_or(defaultValue);
}

DateTime GetDateTime(std::string_view key, DateTime defaultValue) {
    const std::optional<std::int64_t> packed = NumberText::Parse<std::int64_t>(GetString(key));
    return packed ? DateTime::FromBinary(*packed).value_or(defaultValue) : defaultValue;
}

void SetInt(std::string_view key, int value, bool isSaveImmediately) {
    Preferences::SetInt(key, value);
    SaveIf(isSaveImmediately);
}

void SetFloat(std::string_view key, float value, bool isSaveImmediately) {
    Preferences::SetFloat(key, value);
    SaveIf(isSaveImmediately);
}

void SetString(std::string_view key, std::string value, bool isSaveImmediately) {
    Preferences::SetString(key, std::move(value));
    SaveIf(isSaveImmediately);
}

void SetBool(std::string_view key, bool value, bool isSaveImmediately) {
    SetInt(key, ToInt(value), isSaveImmediately);
}

void SetDouble(std::string_view key, double value, bool isSaveImmediately) {
    SetString(key, NumberText::General(value, DOUBLE_DIGITS), isSaveImmediately);
}

void SetDateTime(std::string_view key, DateTime value, bool isSaveImmediately) {
    SetString(key, std::to_string(value.ToBinary()), isSaveImmediately);
}

bool HasKey(std::string_view key) {
    return Preferences::HasKey(key);
}

void DeleteKey(std::string_view key) {
    Preferences::DeleteKey(key);
    Save();
}

void DeleteAll() {
    Preferences::DeleteAll();
    Save();
}

void Save() {
    Preferences::Save();
}

} // namespace CustomPlayerPrefs
