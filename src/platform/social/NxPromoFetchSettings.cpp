/*
 * Names the stored fields of the promotion service's settings and reports whether this is a debug
 * build, on which the choice between the development and the production server address depends.
 */
#include "platform/social/NxPromoFetchSettings.h"

#include "engine/host/Application.h"

using namespace engine;

void NxPromoFetchSettings::Describe(Fields<NxPromoFetchSettings>& fields) {
    fields.Add("authToken", &NxPromoFetchSettings::authToken);
    fields.Add("developmentServerUri", &NxPromoFetchSettings::developmentServerUri);
    fields.Add("productionServerUri", &NxPromoFetchSettings::productionServerUri);
    fields.Add("localLink", &NxPromoFetchSettings::localLink);
    fields.Add("androidSettings", &NxPromoFetchSettings::androidSettings);
}

bool NxPromoFetchSettings::IsDebugBuild() {
    return Application::IsDebugBuild();
}
