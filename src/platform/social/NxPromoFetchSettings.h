#pragma once

#include "platform/bridge/BridgeSettings.h"

// Where the Java half finds the promotion service.
class NxPromoFetchSettings : public BridgeSettings<NxPromoFetchSettings> {
public:
    static constexpr auto DEPENDENCIES_GRADLE_ELEMENTS = "compile 'com.google.code.gson:gson:2.8.2'";

    static void Describe(engine::Fields<NxPromoFetchSettings>& fields);
    static bool IsDebugBuild();

    // Ends in "/api/v3/config/".
    const std::string& ServerUri() const { return IsDebugBuild() ? developmentServerUri : productionServerUri; }
    const std::string& AuthorizationToken() const { return authToken; }
    // What a host that does not ask the service offers; by default nothing.
    const std::string& LocalLink() const { return localLink; }

private:
    std::string authToken;
    std::string developmentServerUri;
    std::string productionServerUri;
    std::string localLink;
};
