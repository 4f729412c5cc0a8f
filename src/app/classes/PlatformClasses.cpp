/*
 * Registers the types that deal with the platform and its services: first the managers and the
 * subscribe popup, then the settings of the services, then the settings of the build tools and
 * games service, and last the test types. RegisterGameClasses runs it from the Game constructor,
 * so these types are registered before Launch calls NxPrivacyManager.
 */
#include "app/classes/Classes.h"
#include "platform/ads/AdvertisingManager.h"
#include "platform/ads/AdvertisingSettings.h"
#include "platform/analytics/AnalyticsSettings.h"
#include "platform/device/NxDebugManager.h"
#include "platform/device/NxInternetReachabilityManager.h"
#include "platform/device/NxSplashSettings.h"
#include "platform/device/NxVibrationSettings.h"
#include "platform/games/NxGPGSSettings.h"
#include "platform/notifications/NotificationManager.h"
#include "platform/notifications/NxNotificationSettings.h"
#include "platform/privacy/NxPrivacyManager.h"
#include "platform/privacy/NxPrivacySettings.h"
#include "platform/services/GameCenterManager.h"
#include "platform/services/HTTPRequestManager.h"
#include "platform/social/GUISubscribePopup.h"
#include "platform/social/NxPromoFetchSettings.h"
#include "platform/social/RateMeManager.h"
#include "platform/social/SubscribeManager.h"
#include "platform/testscenes/BridgeTestScenes.h"
#include "platform/tools/GradleBuldSettings.h"
#include "platform/tools/NxSlicingSettings.h"
#include "platform/tools/TargetSettings.h"

void RegisterPlatformClasses() {
    // GUISubscribePopup is registered here with its manager, not with the other popups in
    // RegisterPopupsClasses.
    engine::RegisterClasses<NxPrivacyManager, NxInternetReachabilityManager, NxDebugManager, AdvertisingManager,
                            HTTPRequestManager, GameCenterManager, NotificationManager, RateMeManager, SubscribeManager,
                            GUISubscribePopup>();
    // Several of these settings share headers named for a subject, such as AdvertisingSettings.h
    // and AnalyticsSettings.h, which match no entry by name.
    engine::RegisterClasses<NxPrivacySettings, NxVibrationSettings, NxSplashSettings, NxPromoFetchSettings,
                            NxNotificationSettings, NxIronSourceSettings, NxTapjoySettings, NxTapdaqSettings,
                            NxFirebaseSettings, NxAppsflyerSettings, NxFacebookSettings>();
    engine::RegisterClasses<TargetSettings, GradleBuldSettings, NxSlicingSettings, NxGPGSSettings>();
    // No build switch or setting guards this call, so the test types are registered in every run.
    engine::RegisterClasses<TestAppsflyer, TestFacebook, TestIronSource, TestTapdaq, TestTapjoy, TestSharing,
                            TestVibration>();
}
