/*
 * Declares one settings class for each of ironSource, Tapjoy and Tapdaq, with private fields that
 * Describe registers and getters that the bridges read. The ironSource settings also choose the
 * modules, the banner's shape and the Android store, and so steer which calls its manager makes at
 * the start.
 */
#pragma once

#include "engine/math/Vector.h"
#include "platform/bridge/BridgeSettings.h"

// What the three advertising bridges are started with.

ENGINE_ENUM(NxAndroidPlatforms, Android = 0, Amazon = 1);
// Each value is a bit of its own, so modules can be combined: 1 + 4 = 5 means videos and banners.
ENGINE_ENUM(IronSourceModule, RewardedVideo = 1, Interstitial = 2, Banner = 4, Offerwall = 8);
// Passed to the Java side as a number, so the order matters: Large is 1 and Custom is 4. A new
// entry in the middle would shift those after it.
ENGINE_ENUM(IronSourceBannerSizeType, Default = 0, Large, Rectangle, Smart, Custom);
// Sent as a number too, from Top as 0 to BottomRight as 5.
ENGINE_ENUM(IronSourceBannerPosition, Top = 0, Bottom, TopLeft, TopRight, BottomLeft, BottomRight);

struct IronSourceBannerSettings {
    static void Describe(engine::Fields<IronSourceBannerSettings>& fields);

    IronSourceBannerSizeType sizeType = IronSourceBannerSizeType::Default;
    IronSourceBannerPosition position = IronSourceBannerPosition::Top;
    // Sent along with every size type, not only with Custom.
    engine::Vector2 customBannerSize{100, 100};
};

class NxIronSourceSettings : public BridgeSettings<NxIronSourceSettings> {
public:
    static void Describe(engine::Fields<NxIronSourceSettings>& fields);

    const std::string& AppKey() const { return appKey; }
    // When true, the manager asks the bridge to check its integration right after the start, and
    // the Amazon start is given the same flag.
    bool ValidateIntegration() const { return checkValidate; }
    IronSourceModule Modules() const { return modules; }
    const IronSourceBannerSettings& BannerSettings() const { return bannerSettings; }
    // Amazon sends the interstitial calls to a separate Java class; the other calls stay with the
    // ironSource one.
    NxAndroidPlatforms AndroidPlatform() const { return androidPlatform; }
    const std::string& AmazonAppKey() const { return amazonAppKey; }
    // Used together with UnitId and AmazonAppKey, and only when the platform is Amazon.
    const std::string& AmazonInterstitialUuid() const { return amazonInterstitialUuid; }
    const std::string& UnitId() const { return unitId; }

private:
    std::string appKey;
    bool checkValidate = false;
    std::vector<std::string> excludeFrameworks;
    bool linkIronSourceFramework = true;
    // 3 is 1 + 2. The banner bit, 4, is not set, so by default no banner is loaded at the start.
    IronSourceModule modules{3}; // videos and interstitials
    bool isNeedUseSafeArea = true;
    IronSourceBannerSettings bannerSettings;
    NxAndroidPlatforms androidPlatform = NxAndroidPlatforms::Android;
    std::string amazonAppKey;
    std::string amazonInterstitialUuid;
    std::string unitId;
};

class NxTapjoySettings : public BridgeSettings<NxTapjoySettings> {
public:
    static void Describe(engine::Fields<NxTapjoySettings>& fields);

    // Without one the game has no offer wall.
    const std::string& AppKey() const { return appKey; }
    bool EnableDebug() const { return enableDebug; }
    bool LinkFramework() const { return linkFramework; }
    const std::string& OfferwallPlacementTag() const { return offerwallPlacementTag; }

private:
    std::string appKey;
    bool enableDebug = false;
    bool linkFramework = false;
    std::string offerwallPlacementTag;
};

class NxTapdaqSettings : public BridgeSettings<NxTapdaqSettings> {
public:
    static void Describe(engine::Fields<NxTapdaqSettings>& fields);

    // Getters for strings return references into the settings object, so they must not be kept
    // longer than it lives.
    const std::string& AppID() const { return appID; }
    const std::string& ClientKey() const { return key; }
    // An empty one is logged as an error.
    const std::string& PlacementTag() const;
    bool IsPortrait() const { return isPortrait; }
    bool EnableTestMode() const { return enableTestMode; }

private:
    std::string appID;
    std::string key;
    std::string placementTag;
    bool isPortrait = false;
    bool enableTestMode = false;
};

// No zone has been set up.
namespace AppLovinZoneKeys {

constexpr auto EMPTY = "";
constexpr auto VIDEO_BOOSTER = "";
constexpr auto VIDEO_POPUP = "";
constexpr auto VIDEO_GIFT_CHEST = "";

} // namespace AppLovinZoneKeys
