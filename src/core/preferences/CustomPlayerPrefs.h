#pragma once

#include "core/json/JsonConvert.h"
#include "engine/time/DateTime.h"

// The one door to the saved game. A value that is missing, unreadable or of another kind reads as the default; a number
// reads as its value whether it was stored as an int or as a float.
// A write waits for the next save unless it asks otherwise.
namespace CustomPlayerPrefs {

int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = {});
bool GetBool(std::string_view key, bool defaultValue = false);
double GetDouble(std::string_view key, double defaultValue = 0);
engine::DateTime GetDateTime(std::string_view key, engine::DateTime defaultValue = {});

void SetInt(std::string_view key, int value, bool isSaveImmediately = false);
void SetFloat(std::string_view key, float value, bool isSaveImmediately = false);
void SetString(std::string_view key, std::string value, bool isSaveImmediately = false);
void SetBool(std::string_view key, bool value, bool isSaveImmediately = false);
void SetDouble(std::string_view key, double value, bool isSaveImmediately = false);
void SetDateTime(std::string_view key, engine::DateTime value, bool isSaveImmediately = false);

template <class T>
std::optional<T> GetObjectValue(std::string_view key) {
    return JsonConvert::TryDeserializeObject<T>(GetString(key));
}

// An empty optional or pointer is stored as the empty string.
template <class T>
void SetObjectValue(std::string_view key, const T& value, bool isSaveImmediately = false) {
    const std::string json = JsonConvert::SerializeObject(value);
    SetString(key, json == "null" ? "" : json, isSaveImmediately);
}

bool HasKey(std::string_view key);
// Deleting saves at once.
void DeleteKey(std::string_view key);
void DeleteAll();
void Save();

} // namespace CustomPlayerPrefs
