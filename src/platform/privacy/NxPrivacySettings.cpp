/*
 * Lists the settings that are read from data and picks between their development and production
 * values. The key and the address turn on the same test of the build, so a debug build uses the
 * development pair and any other build the production pair.
 */
#include "platform/privacy/NxPrivacySettings.h"

#include "engine/host/Application.h"
#include "platform/services/Deployment.h"

using namespace engine;

void NxPrivacySettings::Describe(Fields<NxPrivacySettings>& fields) {
    fields.Add("appID", &NxPrivacySettings::appID);
    fields.Add("developmentServerUri", &NxPrivacySettings::developmentServerUri);
    fields.Add("productionServerUri", &NxPrivacySettings::productionServerUri);
    fields.Add("developmentSecretKey", &NxPrivacySettings::developmentSecretKey);
    fields.Add("productionSecretKey", &NxPrivacySettings::productionSecretKey);
    fields.Add("termsOfUseUri", &NxPrivacySettings::termsOfUseUri);
    fields.Add("secondsForSendDataOnServer", &NxPrivacySettings::secondsForSendDataOnServer);
    fields.Add("publisherID", &NxPrivacySettings::publisherID);
    fields.Add("maxSecondsBeforeEeaLocationResponse", &NxPrivacySettings::maxSecondsBeforeEeaLocationResponse);
    fields.Add("additionalDelayBeforeFirstGDPRPopup", &NxPrivacySettings::additionalDelayBeforeFirstGDPRPopup);
    // Comes from the BridgeSettings base, but has to be listed here with the class's own fields.
    fields.Add("androidSettings", &NxPrivacySettings::androidSettings);
}

bool NxPrivacySettings::IsDebugBuild() {
    return Application::IsDebugBuild();
}

std::string NxPrivacySettings::SecretKey() const {
    // The stored key is passed along with a name, and Deployment decides what comes back, so
    // callers should use this and not the fields.
    return Deployment::Secret("FLIGHTLESS_USER_DATA_KEY", IsDebugBuild() ? developmentSecretKey : productionSecretKey);
}

std::string NxPrivacySettings::ServerUri() const {
    return Deployment::USER_DATA.Address(IsDebugBuild() ? developmentServerUri : productionServerUri);
}
