/*
 * Declares an all-static interface for consent, start-up, event logging and remote settings, with
 * two static events that other code can listen to. Remote settings are read by key through one
 * getter for each of four result types, so the caller picks the type.
 */
#pragma once

#include "core/json/JsonValue.h"
#include "engine/base/Event.h"
#include "engine/data/Enum.h"

ENGINE_ENUM(RemoteConfigFetchStatus, NoFetchYet = 0, Success = 1, Failure = 2, Throttled = 3);

// The bridge to the main analytics service and its remote settings.
class NxFirebaseManager {
public:
    // In the order they are sent.
    using Parameters = std::vector<std::pair<std::string, JsonValue>>;

    static inline engine::Event<> OnInitialize;
    static inline engine::Event<RemoteConfigFetchStatus> OnRemoteConfigDidFetch;

    static void SetUserConsent(bool isConsentAvailable);
    static void Initialize();
    static bool IsInitialized();

    static void LogEvent(const std::string& name);
    // The parameters are a list of pairs and not a map, so their order is kept and a repeated name
    // is not merged.
    static void LogEvent(const std::string& name, const Parameters& parameters);
    static void LogEvent(const std::string& name, int value);
    static void SetUserProperty(const std::string& propertyName, const std::string& propertyValue);
    // Has an empty body, so both arguments are dropped and a call has no effect at any time.
    static void SetScreenName(const std::string& /*screenName*/, const std::string& /*screenClass*/) {}

    static bool IsRemoteConfigDidFetched();
    static int GetRemoteSettingsInt(const std::string& key);
    static float GetRemoteSettingsFloat(const std::string& key);
    static bool GetRemoteSettingsBool(const std::string& key);
    static std::string GetRemoteSettingsString(const std::string& key);

    // Only the latest caller is answered.
    static void FetchInstanceId(engine::Action<const std::string&> fetchCallback);
};
