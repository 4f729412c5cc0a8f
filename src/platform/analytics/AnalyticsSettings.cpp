/*
 * Ties the stored names of the settings to their members, so that what is stored under a name
 * lands in the matching field. The text is the link to the stored data: a member can be renamed
 * freely, but its text has to change together with that data. A new member needs a line here
 * before it can be filled.
 */
#include "platform/analytics/AnalyticsSettings.h"

#include "engine/host/Application.h"

using namespace engine;

void NxFirebaseSettings::DefaultValueStruct::Describe(Fields<DefaultValueStruct>& fields) {
    fields.Add("key", &DefaultValueStruct::key);
    fields.Add("value", &DefaultValueStruct::value);
    fields.Add("description", &DefaultValueStruct::description);
}

void NxFirebaseSettings::Describe(Fields<NxFirebaseSettings>& fields) {
    fields.Add("appID", &NxFirebaseSettings::appID);
    fields.Add("gcmSenderID", &NxFirebaseSettings::gcmSenderID);
    fields.Add("apiKey", &NxFirebaseSettings::apiKey);
    fields.Add("clientID", &NxFirebaseSettings::clientID);
    fields.Add("cacheExpiration", &NxFirebaseSettings::cacheExpiration);
    // This member is not declared in the class but inherited from BridgeSettings; the three
    // settings classes each add it for themselves.
    fields.Add("androidSettings", &NxFirebaseSettings::androidSettings);
    fields.Add("defaultValues", &NxFirebaseSettings::defaultValues);
}

// Taken from the application itself, so there is no stored field to keep in step with it.
std::string NxFirebaseSettings::BunldeID() {
    return Application::Identifier();
}

void NxAppsflyerSettings::Describe(Fields<NxAppsflyerSettings>& fields) {
    fields.Add("appID", &NxAppsflyerSettings::appID);
    fields.Add("devKey", &NxAppsflyerSettings::devKey);
    fields.Add("enableDebug", &NxAppsflyerSettings::enableDebug);
    fields.Add("androidSettings", &NxAppsflyerSettings::androidSettings);
}

void NxFacebookSettings::Describe(Fields<NxFacebookSettings>& fields) {
    fields.Add("appID", &NxFacebookSettings::appID);
    fields.Add("displayName", &NxFacebookSettings::displayName);
    fields.Add("clientToken", &NxFacebookSettings::clientToken);
    fields.Add("linkFrameworks", &NxFacebookSettings::linkFrameworks);
    fields.Add("androidSettings", &NxFacebookSettings::androidSettings);
}
