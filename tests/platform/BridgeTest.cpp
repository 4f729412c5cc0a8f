/*
 * Checks what the platform managers send to Java and what they make of its answers. A test sets up
 * a TestWorld, scripts an answer or reports a callback where it needs one, calls a manager and
 * compares the recorded calls, written out as text. Answers that come through callbacks are given
 * a few ticks to arrive before their effect is checked.
 */
#include "support/game/Bridge.h"

#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "platform/ads/NxIronSourceManager.h"
#include "platform/ads/NxTapdaqManager.h"
#include "platform/ads/NxTapjoyManager.h"
#include "platform/analytics/NxAppsflyerManager.h"
#include "platform/analytics/NxFacebookManager.h"
#include "platform/analytics/NxFirebaseManager.h"
#include "platform/bridge/NxActivity.h"
#include "platform/bridge/NxAndroidJavaCallback.h"
#include "platform/bridge/NxApplicationStateRegister.h"
#include "platform/device/NxSplashManager.h"
#include "platform/device/NxVibrationManager.h"
#include "platform/notifications/NxNotificationManager.h"
#include "platform/social/NxPromoFetchManager.h"
#include "platform/social/NxSharingManager.h"
#include "ui/sprites/spxSpriteFromTexture.h"

using namespace engine;
using namespace testing;
using NxAndroidJavaCallback::ProxyCallback;
using standins::Java;

TEST(Bridge, DeliversAtOnceOrInRealTimeAndRefusesTheWrongShape) {
    TestWorld world;
    AddManagers({"Scheduler"});
    // With game time stopped, the delayed callback can arrive only if its delay runs in real time.
    Time::SetTimeScale(0);
    std::string heard;
    const engine::Action<const std::string&, int> handler = [&](const std::string& text, int number) {
        heard += text + std::to_string(number);
    };

    // The delayed call goes in first but has to come out second: after two ticks just "now1" is
    // heard, and after five in all "now1late2".
    ProxyCallback(handler, 0.05f)->OnCallback({"late", 2});
    ProxyCallback(handler)->OnCallback({"now", 1});
    world.Tick(2);
    EXPECT_EQ(heard, "now1");
    world.Tick(3);
    // A bool is not taken for an int, and a missing argument is not filled in. Both errors come
    // straight out of OnCallback, and the handler adds nothing to heard.
    EXPECT_THROW(ProxyCallback(handler)->OnCallback({"wrong", true}), std::invalid_argument);
    EXPECT_THROW(ProxyCallback(handler)->OnCallback({"short"}), std::invalid_argument);
    EXPECT_EQ(heard, "now1late2");
}

TEST(Bridge, AnUnknownClassMethodOrArgumentReachesTheCaller) {
    TestWorld world;
    const JavaClass activity("NxActivity", "NxActivity");
    EXPECT_NO_THROW(activity.CallStatic("NxActivitySetDebugEnable", {true}));
    // The number 1 does not pass for true: arguments are matched by type as well as by count.
    EXPECT_THROW(activity.CallStatic("NxActivitySetDebugEnable", {1}), std::invalid_argument);
    EXPECT_THROW(activity.CallStatic("NxActivityDance"), std::invalid_argument);
    // The same method and argument that worked above fail under another class name, so the class
    // is part of the lookup.
    EXPECT_THROW(JavaClass("Other", "Other").CallStatic("NxActivitySetDebugEnable", {true}), std::invalid_argument);
}

TEST(Bridge, ReportsTheBackgroundBeforeAnotherFrameRuns) {
    TestWorld world;
    std::vector<bool> changes;
    NxApplicationStateRegister::OnApplicationEnteredBackground.Add([&](bool isIn) { changes.push_back(isIn); });
    NxApplicationStateRegister::Initialize();
    NxActivity::OnChangeVisibleState().Add([](bool) {});
    // Initialize and the use of OnChangeVisibleState make one Java call between them, so the two
    // share a single registration.
    EXPECT_THAT(TakeJavaCalls(), SizeIs(1));

    Application::OnBackgroundChanged.Raise(true);
    // No tick runs between raising the events and checking the list, so the handler has to be
    // called from within Raise itself. A queued delivery would leave the list empty here.
    Application::OnBackgroundChanged.Raise(false);
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST(Bridge, PacksArgumentsAsTheJavaHalfExpectsThem) {
    using enum NxAndroidButtonOnPopup::ButtonIndex;
    // Pairs an operation with the one call it must produce. In the plain text share, the character
    // beyond the basic plane arrives as two UTF-16 units: 0041 is the letter A, and d83d with dc27
    // form the surrogate pair.
    const std::pair<engine::Action<>, const char*> cases[] = {
        {[] {
             // The buttons are given as Later, Yes but sent by their index, so Yes comes first and
             // the unused middle place is null. The callbacks follow the same places, and a button
             // with an empty action still gets one.
             NxActivity::ShowPopup("T", "M", false, {{"Later", {}, Neutral}, {"Yes", {}, Positive}}, true);
         },
         "NxActivityShowPopup(T, M, false, [Yes|null|Later], callback, null, callback, true)"},
        {[] { NxVibrationManager::PlayVibration(VibrationType::ImpactHeavy); },
         "NxVibrationManagerPlayVibration(35, 200, false)"},
        {[] { NxSharingManager::ShareAll("A\U0001F427", "link"); },
         "NxSharingManagerShare(callback, callback, callback, 0041d83ddc27, link)"},
        {[] {
             // The image bytes 1 and 2 show up as 0102, two hex digits for a byte.
             NxSharingManager::ShareAll("A", "link", {1, 2});
         },
         "NxSharingManagerShare(callback, callback, callback, A, link, 0102)"},
        {[] {
             // The icon loses its folder and extension, leaving bell, and the date is written
             // month first: 9 March becomes 03/09/2026.
             NxNotificationManager::ScheduleLocalNotification("k", "i", "icons/bell.png", "t", "b",
                                                              DateTime::FromCalendar(2026, 3, 9, 17, 5), 1);
         },
         "NxNotificationScheduleLocalNotification(k, i, bell, t, b, 03/09/2026 17:05:00, 1)"},
        {[] {
             // Parameters keep the order they were given in, z before a, and a text value goes out
             // without quotes.
             NxFirebaseManager::LogEvent("e", NxFirebaseManager::Parameters{{"z", 3}, {"a", "Level"}});
         },
         R"(NxFirebaseLogEventParams(e, {"z": 3,"a": Level}))"},
        {[] { NxFirebaseManager::LogEvent("e", NxFirebaseManager::Parameters{}); }, "NxFirebaseLogEventParams(e, {})"},
        {[] { NxAppsflyerManager::LogEvent("e"); }, "NxAppsflyerLogRichEvent(e, 1, [af_param_1], [])"},
        {[] { NxFacebookManager::LogEvent("e"); }, "NxFacebookLogEvent(e, 0, 0, null, null)"},
        {[] { NxTapjoyManager::LogEvent("e"); }, "NxTapjoyLogEvent(e, null, null, null)"},
    };
    TestWorld world;
    for (const auto& [operation, call] : cases) {
        operation();
        // All cases share one world, so taking the calls must also empty the record, or the second
        // case would still see the call of the first.
        EXPECT_THAT(TakeJavaCalls(), ElementsAre(call));
    }
}

TEST(Bridge, NoneThatHandlesPersonalDataStartsWithoutConsent) {
    for (const auto initialize :
         {&NxIronSourceManager::Initialize, &NxTapjoyManager::Initialize, &NxTapdaqManager::Initialize,
          &NxFirebaseManager::Initialize, &NxAppsflyerManager::Initialize, &NxFacebookManager::Initialize}) {
        // A new world for each manager, so that a quit request left by one cannot make the check
        // pass for the next.
        TestWorld world;
        // The error has to be announced before initialize runs, since that is where it is raised.
        world.ExpectError("You should call SetUserConsent method before Initialize!");
        initialize();
        EXPECT_TRUE(world.devices.platform.IsQuitRequested());
        EXPECT_THAT(TakeJavaCalls(), IsEmpty());
    }
}

TEST(Bridge, TheMediationLoadsABannerRoutesInterstitialsAndCountsCreditsFromTheirBase) {
    TestWorld world;
    // Interstitials are left out of the modules and the Android platform is Amazon, which is why
    // ShowInterstitial below ends up asking Amazon. The fractions of the custom banner size are
    // cut off, not rounded: 320.9 by 50.2 is sent as 320 by 50.
    world.Define("settings/NxIronSourceSettings", R"(
        class: NxIronSourceSettings
        modules: RewardedVideo | Banner
        bannerSettings: {sizeType: Custom, position: Bottom, customBannerSize: [320.9, 50.2]}
        androidPlatform: Amazon)");
    NxIronSourceManager::SetUserConsent(true);
    NxIronSourceManager::Initialize();
    NxIronSourceManager::ShowInterstitial();
    // Other setup calls may be recorded too, so these three need only be among them.
    EXPECT_THAT(TakeJavaCalls(), IsSupersetOf({"NxIronSourceLoadBanner(4, 320, 50, 1)", "NxAmazonAdsInit(, false)",
                                               "NxAmazonAdsIsInterstitialAvailable()"}));

    std::vector<int> credits;
    NxIronSourceManager::OnIronSourceOfferwallCreditsReceived.Add([&](int amount) { credits.push_back(amount); });
    // The first total, 20, is reported with the flag set and becomes the base without paying
    // anything out. Later totals are measured from that base and not from each other: 50 - 20 = 30
    // and 80 - 20 = 60, where step by step counting would give 30 twice.
    for (const int total : {20, 50, 80})
        Java().Report("NxIronSourceSetOfferwallCallbacks", 1, {total, total == 20});
    world.Tick(2);
    EXPECT_THAT(credits, ElementsAre(30, 60));
}

TEST(Bridge, EachFormOfSharingHandsOverItsOwnThreeCallbacksEveryTime) {
    TestWorld world;
    AddManagers({"Scheduler"});
    int dismissals = 0;
    NxSharingManager::OnShareDismiss.Add([&dismissals](int) { ++dismissals; });
    // Two rounds of two forms give four shares: 0 and 2 are without an image, 1 and 3 with one.
    for (int round = 0; round < 2; ++round) {
        NxSharingManager::ShareAll("text", "link");
        NxSharingManager::ShareAll("text", "link", {1});
    }
    world.Tick(3);

    const std::vector<standins::JavaCall> shares = Java().Calls("NxSharingManagerShare");
    // Stops the test here on a wrong count, because the lambda below indexes into this list.
    ASSERT_EQ(shares.size(), 4u);
    const auto callbacks = [&shares](std::size_t share) {
        std::vector<JavaCallback> handed;
        for (std::size_t index = 0; index < 3; ++index)
            handed.push_back(shares[share].Get<JavaCallback>(index));
        return handed;
    };
    // A form hands over the same three callbacks in the second round as in the first, and the two
    // forms have none in common. The callbacks must therefore survive being used, which the four
    // dismissals confirm.
    EXPECT_EQ(callbacks(0), callbacks(2));
    EXPECT_EQ(callbacks(1), callbacks(3));
    EXPECT_THAT(callbacks(0), Each(Not(AnyOfArray(callbacks(1)))));
    EXPECT_EQ(dismissals, 4) << "every share reports, through callbacks handed over before";
}

TEST(Bridge, LoggingOutForgetsTheToken) {
    TestWorld world;
    // Scripted before the login, because the answers are given while the call is being made. The
    // number in Answer is the position of the callback among the call's arguments.
    Java().Script("NxFacebookLoginWithGetData", [](const standins::JavaCall& call) {
        call.Answer(0, {true});
        call.Answer(4, {"token"});
        return JavaValue();
    });
    NxFacebookManager::LoginWithGetData();
    world.Tick(2);
    EXPECT_EQ(NxFacebookManager::CurrentUser().currentUserAccessToken, "token");
    NxFacebookManager::Logout();
    world.Tick(2);
    EXPECT_EQ(NxFacebookManager::GetCurrentUserToken(), "");
}

TEST(Bridge, OnlyAWebAddressCountsAsAPromotionLink) {
    // A file address is refused although the JSON around it is sound, and an array in place of the
    // expected object must be tolerated without an exception.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"promoURL":"https://example.org/post","promoType":1})", "https://example.org/post"},
        {R"({"promoURL":"file:///etc/passwd"})", ""},
        {"[1]", ""},
        {"", ""},
    };
    TestWorld world;
    for (const auto& [answer, link] : cases) {
        Java().Script("NxPromoFetcherActiveUnit", [text = answer](const auto&) { return text; });
        EXPECT_EQ(NxPromoFetchManager::PromoFetcherActiveUnit("periodical_show").promoURL, link) << answer;
    }
}

TEST(Bridge, EveryTestSceneCanBeOperatedWithoutQuitting) {
    // The buttons are pressed in the order listed, and the call is one that must have been made by
    // the end.
    const struct {
        std::string scene;
        std::vector<const char*> buttons;
        const char* call;
    } cases[] = {
        {"TestAppsflyer",
         {"Initialize ", "Send Event = TEST"},
         "NxAppsflyerLogRichEvent(TEST, 1, [af_param_1], [080])"},
        {"TestFacebook", {"Initialize ", "Send Event = TEST"}, "NxFacebookLogEvent(TEST, 0, 1, [Value], [545])"},
        {"TestIronSource", {"Initialize ", "Show Video"}, "NxIronSourceShowVideoAd()"},
        {"TestTapdaq", {"Initialize ", "Show Interstitial"}, "NxTapdaqShowInterstitial()"},
        {"TestTapjoy", {"KEY = ****5678", "Initialize "}, "NxTapjoyInit(12345678, false, )"},
        {"TestSharing",
         {"Initialize ", "ALL", "Last log = Scheme CDismissed == 0", "Open log", "Clear log"},
         "NxSharingManagerInit()"},
        {"TestVibration", {"- Selection"}, "NxVibrationManagerPlayVibration(15, 15, true)"},
    };
    for (const auto& c : cases) {
        TestWorld world;
        // Must be defined before the scene loads, since the Tapjoy scene shows the key on a
        // button. The label hides all but the last four digits, while NxTapjoyInit receives the
        // whole key.
        world.Define("settings/NxTapjoySettings", "{class: NxTapjoySettings, appKey: '12345678'}");
        Scene::Current().Load("scenes/bridges/" + c.scene);
        for (const char* button : c.buttons)
            TapControl(world, button);
        // Initializing and other buttons may make calls of their own, so the expected one may
        // stand anywhere among them.
        EXPECT_THAT(TakeJavaCalls(), Contains(c.call));
    }
}

TEST(Vibration, IsSilencedByEitherSwitchAndByADisabledPreset) {
    // Plays Pop in a world of its own and tells whether anything at all reached Java. The settings
    // text is appended to the class line, so an empty one leaves the defaults in force.
    const auto isFelt = [](const std::string& settings, bool isEnabled) {
        TestWorld world;
        world.Define("settings/NxVibrationSettings", "class: NxVibrationSettings\n" + settings);
        NxVibrationManager::SetIsVibrationEnabled(isEnabled);
        NxVibrationManager::PlayVibration(VibrationType::Pop);
        return !TakeJavaCalls().empty();
    };
    EXPECT_TRUE(isFelt("", true));
    EXPECT_FALSE(isFelt("", false));
    EXPECT_FALSE(isFelt("isVibrationOn: false", true));
    // Both switches are on here; the preset for Pop alone keeps it silent.
    EXPECT_FALSE(isFelt("vibrationSettingsList: [{type: Pop, disabled: true}]", true));
}

TEST(Splash, PicksByShapeThenSizeAndCoversTheScreen) {
    const std::vector<SplashInfo> infos{{"tablet", 2048, 1536}, {"small", 1280, 720}, {"phone", 1920, 1080}};
    // The screen is upright and the pictures lie flat, so the longer side is compared with the
    // longer. 2208 / 1242 is about 1.78, which both small and phone match, and the larger one is
    // nearer in size.
    EXPECT_EQ(NxSplashManager::GetBestFitSplashScreen({1242, 2208}, infos).splashName, "phone");
    // 1600 / 1150 is about 1.39, closer to the tablet's 1.33 than to 1.78. Shape decides first: by
    // size alone the phone picture would be nearer.
    EXPECT_EQ(NxSplashManager::GetBestFitSplashScreen({1600, 1150}, infos).splashName, "tablet");

    TestWorld world({.screenHeight = 1656});
    const Vector2 size = NxSplashManager::GetSplashData(true).newResolution;
    EXPECT_NEAR(size.y, 1656, 0.01f);
    // 2208 is 1656 * 4 / 3, so the picture fills the height exactly and is at least as wide as a
    // 4:3 one.
    EXPECT_GE(size.x, 2208);
}

TEST(Splash, IsOnTheFirstFrame) {
    TestWorld world;
    const auto picture = world.Spawn("{SplashScreen: {imageNormal: Picture}, /Picture: {spxSpriteFromTexture: {}}}");
    // A single tick has to be enough; a texture that came a frame later would leave the first
    // frame without a picture.
    world.Tick();
    EXPECT_TRUE(picture->GetComponentInChildren<spxSpriteFromTexture>()->GetTexture());
}
