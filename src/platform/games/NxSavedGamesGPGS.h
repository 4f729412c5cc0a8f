#pragma once

#include "core/json/JsonValue.h"
#include "engine/base/Event.h"
#include "engine/time/DateTime.h"

// Values by key, kept in the game service's cloud. Nothing is loaded or saved while the player is signed out.
class NxSavedGamesGPGS {
public:
    static constexpr auto DEFAULT_STRING_VALUE = "";
    static constexpr engine::DateTime DEFAULT_DATETIME_VALUE{};

    // Whether it succeeded.
    static inline engine::Event<bool> OnProgressLoad;
    static inline engine::Event<bool> OnProgressSaved;

    // Signs in if need be, and loads.
    static void Initialize();
    static bool IsAuthenticated();
    static bool IsLoaded();

    static void LoadGameProgress();
    static void Save();
    static void DeleteGameProgress();

    static void SetValue(const std::string& key, JsonValue value, bool saveServerImmediately = false);
    static void SetBool(const std::string& key, bool value, bool saveServerImmediately = false);
    static void SetInt(const std::string& key, int value, bool saveServerImmediately = false);
    static void SetFloat(const std::string& key, float value, bool saveServerImmediately = false);
    static void SetDouble(const std::string& key, double value, bool saveServerImmediately = false);
    static void SetString(const std::string& key, const std::string& value, bool saveServerImmediately = false);
    static void SetDateTime(const std::string& key, engine::DateTime value, bool saveServerImmediately = false);

    // A value of another kind is converted if it can be.
    static bool GetBool(const std::string& key, bool defaultValue = false);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static double GetDouble(const std::string& key, double defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = DEFAULT_STRING_VALUE);
    static engine::DateTime GetDateTime(const std::string& key, engine::DateTime defaultValue = DEFAULT_DATETIME_VALUE);

    static bool HasKey(const std::string& key);
    // These two save, if there was anything to delete.
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
};
