/*
 * Holds the values that the Firebase, AppsFlyer and Facebook bridges read when they start. Each
 * settings class passes itself to the BridgeSettings template, from which it inherits Instance,
 * and has a Describe that links its private fields to stored names. Other code reads the fields
 * through getters and cannot change them.
 */
#pragma once

#include "platform/bridge/BridgeSettings.h"

// What the three analytics bridges are started with.

class NxFirebaseSettings : public BridgeSettings<NxFirebaseSettings> {
public:
    // A remote setting's value until the service has sent one.
    struct DefaultValueStruct {
        static void Describe(engine::Fields<DefaultValueStruct>& fields);

        std::string key;
        std::string value;
        // Not sent: NxFirebaseManager::Initialize passes on only the key and the value.
        std::string description;
    };

    static void Describe(engine::Fields<NxFirebaseSettings>& fields);

    const std::vector<DefaultValueStruct>& DefaultValues() const { return defaultValues; }
    std::int64_t CacheExpiration() const { return cacheExpiration; }

    // For a phone build.
    const std::string& AppID() const { return appID; }
    const std::string& GCMSenderID() const { return gcmSenderID; }
    const std::string& ApiKey() const { return apiKey; }
    const std::string& ClientID() const { return clientID; }
    static std::string BunldeID();

private:
    std::string appID;
    std::string gcmSenderID;
    std::string apiKey;
    std::string clientID;
    // Holds until a stored value is read over it.
    std::int64_t cacheExpiration = 3600;
    // The order is kept when sending, where keys and values become two lists matched by position.
    std::vector<DefaultValueStruct> defaultValues;
};

class NxAppsflyerSettings : public BridgeSettings<NxAppsflyerSettings> {
public:
    static void Describe(engine::Fields<NxAppsflyerSettings>& fields);

    const std::string& AppID() const { return appID; }
    const std::string& DevKey() const { return devKey; }
    bool EnableDebug() const { return enableDebug; }

private:
    std::string appID;
    std::string devKey;
    // Off unless the settings turn it on.
    bool enableDebug = false;
};

class NxFacebookSettings : public BridgeSettings<NxFacebookSettings> {
public:
    static void Describe(engine::Fields<NxFacebookSettings>& fields);

    const std::string& AppID() const { return appID; }
    const std::string& DisplayName() const { return displayName; }
    const std::string& ClientToken() const { return clientToken; }
    // Built anew at each call: an appID of 123 gives fb123. It returns a new string, where the
    // getters above return references into the settings.
    std::string UrlScheme() const { return "fb" + appID; }

private:
    std::string appID;
    std::string displayName;
    std::string clientToken;
    bool linkFrameworks = true;
};
