/*
 * Registers the three private fields by name, each key spelled like its member.
 */
#include "platform/device/NxSplashSettings.h"

using namespace engine;

void NxSplashSettings::Describe(Fields<NxSplashSettings>& fields) {
    fields.Add("splashNames", &NxSplashSettings::splashNames);
    fields.Add("additionalScreens", &NxSplashSettings::additionalScreens);
    fields.Add("splashInfos", &NxSplashSettings::splashInfos);
}
