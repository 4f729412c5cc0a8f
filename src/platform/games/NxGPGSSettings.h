/*
 * Keeps the two ids by which the game is known to the service, read-only to callers and filled
 * through Describe.
 */
#pragma once

#include "platform/bridge/BridgeSettings.h"

// What the game service knows the game by.
class NxGPGSSettings : public BridgeSettings<NxGPGSSettings> {
public:
    static void Describe(engine::Fields<NxGPGSSettings>& fields);
    static std::vector<std::string> DependenciesGradleElements();

    const std::string& AppId() const { return appId; }
    // NxSocialGPGS::Activate takes an empty id as none.
    const std::string& WebClientId() const { return webClientId; }

private:
    std::string appId;
    std::string webClientId;
};
