/*
 * Registers the fields of the bridge settings with the engine under fixed names, and reports an
 * empty Tapdaq placement tag when it is read.
 */
#include "platform/ads/AdvertisingSettings.h"

using namespace engine;

void IronSourceBannerSettings::Describe(Fields<IronSourceBannerSettings>& fields) {
    fields.Add("sizeType", &IronSourceBannerSettings::sizeType);
    fields.Add("position", &IronSourceBannerSettings::position);
    // Holds width and height together; the ironSource bridge cuts both to whole numbers before
    // passing them on.
    fields.Add("customBannerSize", &IronSourceBannerSettings::customBannerSize);
}

void NxIronSourceSettings::Describe(Fields<NxIronSourceSettings>& fields) {
    fields.Add("appKey", &NxIronSourceSettings::appKey);
    // Read in the code through ValidateIntegration.
    fields.Add("checkValidate", &NxIronSourceSettings::checkValidate);
    fields.Add("excludeFrameworks", &NxIronSourceSettings::excludeFrameworks);
    fields.Add("linkIronSourceFramework", &NxIronSourceSettings::linkIronSourceFramework);
    fields.Add("modules", &NxIronSourceSettings::modules);
    fields.Add("isNeedUseSafeArea", &NxIronSourceSettings::isNeedUseSafeArea);
    // A struct with a Describe of its own, which names the fields inside it.
    fields.Add("bannerSettings", &NxIronSourceSettings::bannerSettings);
    // Not declared in this class but inherited through BridgeSettings, as in the other two bridge
    // classes.
    fields.Add("androidSettings", &NxIronSourceSettings::androidSettings);
    fields.Add("androidPlatform", &NxIronSourceSettings::androidPlatform);
    fields.Add("amazonAppKey", &NxIronSourceSettings::amazonAppKey);
    fields.Add("amazonInterstitialUuid", &NxIronSourceSettings::amazonInterstitialUuid);
    fields.Add("unitId", &NxIronSourceSettings::unitId);
}

void NxTapjoySettings::Describe(Fields<NxTapjoySettings>& fields) {
    fields.Add("appKey", &NxTapjoySettings::appKey);
    fields.Add("enableDebug", &NxTapjoySettings::enableDebug);
    fields.Add("linkFramework", &NxTapjoySettings::linkFramework);
    fields.Add("offerwallPlacementTag", &NxTapjoySettings::offerwallPlacementTag);
    fields.Add("androidSettings", &NxTapjoySettings::androidSettings);
}

void NxTapdaqSettings::Describe(Fields<NxTapdaqSettings>& fields) {
    fields.Add("appID", &NxTapdaqSettings::appID);
    // Read in the code through ClientKey, so a search for the field's name will not find its
    // readers.
    fields.Add("key", &NxTapdaqSettings::key);
    fields.Add("placementTag", &NxTapdaqSettings::placementTag);
    fields.Add("isPortrait", &NxTapdaqSettings::isPortrait);
    fields.Add("enableTestMode", &NxTapdaqSettings::enableTestMode);
    fields.Add("androidSettings", &NxTapdaqSettings::androidSettings);
}

const std::string& NxTapdaqSettings::PlacementTag() const {
    // The check runs on each read, not once at loading, so every read of an empty tag logs again.
    // The tag is returned all the same, and the caller has to cope with an empty one.
    if (placementTag.empty())
        CustomDebug::LogError("Placement tag is empty!");
    return placementTag;
}
