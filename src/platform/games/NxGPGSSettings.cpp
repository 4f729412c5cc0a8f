/*
 * Names the service's settings for loading and supplies the Gradle dependency lines its Java
 * libraries need.
 */
#include "platform/games/NxGPGSSettings.h"

#include "platform/tools/AndroidSettingUtils.h"

using namespace engine;

namespace {

// The literals join into one string with a tab between entries. The $ names stay as they are here,
// for Gradle to fill in.
constexpr auto DEPENDENCIES_GRADLE_ELEMENTS =
    "compile \"com.google.android.gms:play-services-auth:$GOOGLE_PLAY_SERVICES\"\t"
    "compile \"com.google.android.gms:play-services-games:$GOOGLE_PLAY_SERVICES\"\t"
    "compile \"com.android.support:support-fragment:$SUPPORT_V7\"";

} // namespace

void NxGPGSSettings::Describe(Fields<NxGPGSSettings>& fields) {
    fields.Add("appId", &NxGPGSSettings::appId);
    fields.Add("webClientId", &NxGPGSSettings::webClientId);
    // This field is inherited, not declared in this class.
    fields.Add("androidSettings", &NxGPGSSettings::androidSettings);
}

std::vector<std::string> NxGPGSSettings::DependenciesGradleElements() {
    return AndroidSettingUtils::SplitString(DEPENDENCIES_GRADLE_ELEMENTS);
}
