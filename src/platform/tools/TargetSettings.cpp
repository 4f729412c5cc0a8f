/*
 * Binds the build's name, company and project ID to the keys of its settings data.
 */
#include "platform/tools/TargetSettings.h"

using namespace engine;

void TargetSettings::Describe(Fields<TargetSettings>& fields) {
    fields.Add("applicationName", &TargetSettings::applicationName);
    fields.Add("applicationCompany", &TargetSettings::applicationCompany);
    fields.Add("projectID", &TargetSettings::projectID);
}
