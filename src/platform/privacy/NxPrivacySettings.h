#pragma once

#include "platform/bridge/BridgeSettings.h"

// The user-data service, the terms page, and the timing of the consent dialogs.
class NxPrivacySettings : public BridgeSettings<NxPrivacySettings> {
public:
    static constexpr auto DEPENDENCIES_GRADLE_ELEMENTS =
        "compile 'com.google.android.ads.consent:consent-library:1.0.4'";
    static constexpr auto REPOSITORIES_GRADLE_ELEMENTS = "google()";

    static void Describe(engine::Fields<NxPrivacySettings>& fields);
    static bool IsDebugBuild();

    const std::string& AppId() const { return appID; }
    std::string SecretKey() const;
    // Ends in "/api".
    std::string ServerUri() const;
    // Empty when the terms have no web page.
    const std::string& TermsOfUseUri() const { return termsOfUseUri; }
    float SecondsForSendDataOnServer() const { return secondsForSendDataOnServer; }
    const std::string& PublisherId() const { return publisherID; }
    float MaxSecondsBeforeEeaLocationResponse() const { return maxSecondsBeforeEeaLocationResponse; }
    float AdditionalDelayBeforeFirstGDPRPopup() const { return additionalDelayBeforeFirstGDPRPopup; }

private:
    std::string appID;
    std::string developmentServerUri;
    std::string productionServerUri;
    std::string developmentSecretKey;
    std::string productionSecretKey;
    std::string termsOfUseUri;
    float secondsForSendDataOnServer = 10; // between the tries of a write
    std::string publisherID;
    float maxSecondsBeforeEeaLocationResponse = 2;
    float additionalDelayBeforeFirstGDPRPopup = -1;
};
