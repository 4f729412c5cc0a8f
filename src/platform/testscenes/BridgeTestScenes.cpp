/*
 * Draws test screens for the advertising, analytics, vibration and sharing bridges, in which rows
 * show a setting or a state and buttons call the bridge. The interface is immediate: each
 * OnImmediateGui call lays out its controls anew, and a button reports its press from the very
 * call that draws it. Most screens place rows at fixed fractions of the screen, while TestSharing
 * moves a running position down with every button. The helpers at the top turn those fractions
 * into pixels.
 */
#include "platform/testscenes/BridgeTestScenes.h"

#include "engine/host/ImmediateGui.h"
#include "engine/host/Screen.h"
#include "platform/ads/AdvertisingSettings.h"
#include "platform/ads/NxIronSourceManager.h"
#include "platform/ads/NxTapdaqManager.h"
#include "platform/ads/NxTapjoyManager.h"
#include "platform/analytics/AnalyticsSettings.h"
#include "platform/analytics/NxAppsflyerManager.h"
#include "platform/analytics/NxFacebookManager.h"
#include "platform/device/NxVibrationManager.h"
#include "platform/social/NxSharingManager.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr auto SCHEME_VIBER = "viber://forward?text=";
constexpr auto SCHEME_TELEGRAM = "tg://msg?text=";
constexpr auto TEST_LINK = "https://store.example/store/apps/details?id=games.flightless";
constexpr auto TEST_TEXT = "Hello World";

// Positions and sizes are scaled by the same screen size. On a screen of 1000 by 2000, {0.1, 0.05,
// 0.8, 0.06} becomes {100, 100, 800, 120}.
Rect OnScreen(const Rect& fractions) {
    const Vector2 size = Screen::Size();
    return {fractions.x * size.x, fractions.y * size.y, fractions.width * size.x, fractions.height * size.y};
}

// The font follows the screen's height as the rows do: 2000 pixels give a size of 70.
bool Button(const Rect& fractions, std::string_view text) {
    return ImmediateGui::Button(OnScreen(fractions), text, {.fontSize = 0.035f * Screen::Size().y});
}

// Without an operation it only shows a value.
void Row(float top, std::string_view text, const Action<>& operation = {}) {
    if (Button({0.1f, top, 0.8f, 0.06f}, text))
        operation();
}

void YellowText(float top, std::string_view text) {
    ImmediateGui::Label(OnScreen({0.1f, top, 0.4f, 0.06f}), text, {.fontSize = 30, .textColor = {1, 0.92f, 0, 1}});
}

// A bridge that has not been told of consent would quit the game.
template <class Bridge>
void InitializeRow(float top) {
    // Consent has to come before Initialize. The lambda captures nothing, as both calls are
    // static.
    Row(top, "Initialize ", [] {
        Bridge::SetUserConsent(true);
        Bridge::Initialize();
    });
}

// Leaves the last four characters readable, so a developer can tell keys apart: ten characters
// become six stars and four characters. The min keeps the unsigned subtraction from wrapping, and
// a key of four characters or fewer is shown whole.
std::string Masked(std::string key) {
    std::fill_n(key.begin(), key.size() - std::min<std::size_t>(key.size(), 4), '*');
    return key;
}

std::string Says(const std::string& question, bool answer) {
    return question + (answer ? " == TRUE" : " == FALSE");
}

} // namespace

void TestAppsflyer::OnImmediateGui() {
    Row(0.21f, "APP ID = " + NxAppsflyerSettings::Instance()->AppID());
    // Unlike the application's ID above, the key is masked, because the row would otherwise show
    // it in full on the screen.
    Row(0.29f, "DEV KEY = " + Masked(NxAppsflyerSettings::Instance()->DevKey()));
    InitializeRow<NxAppsflyerManager>(0.45f);
    Row(0.61f, "Send Event = TEST", [] { NxAppsflyerManager::LogEvent("TEST", "080"); });
}

void TestFacebook::Start() {
    // Fetches the data of a player who is logged in already when the scene starts. A login made
    // later goes through the button, which calls LoginWithGetData.
    if (!NxFacebookManager::IsLogin())
        return;
    NxFacebookManager::GetUserProfile();
    NxFacebookManager::GetUserEmail();
    NxFacebookManager::GetUserFriends();
}

void TestFacebook::OnImmediateGui() {
    Row(0.05f, "KEY = " + NxFacebookSettings::Instance()->AppID());
    InitializeRow<NxFacebookManager>(0.21f);
    Row(0.37f, "Send Event = TEST", [] { NxFacebookManager::LogEvent("TEST", 0, EventParameters{{"Value", "545"}}); });
    YellowText(0.53f, NxFacebookManager::IsLogin() ? "Facebook Login !!!" : "Facebook Logout!!!");
    Row(0.61f, "Facebook Login", &NxFacebookManager::LoginWithGetData);
    Row(0.69f, "Facebook Logout", &NxFacebookManager::Logout);

    const NxFacebookManager::User& user = NxFacebookManager::CurrentUser();
    // Without a profile the default one stands in, and the labels below need no check of their
    // own.
    const UserProfile profile = user.currentUserProfile.value_or(UserProfile());
    YellowText(0.77f, profile.name);
    YellowText(0.85f, user.currentUserEmail);
    YellowText(0.93f, profile.id);
}

void TestIronSource::OnImmediateGui() {
    using Bridge = NxIronSourceManager;
    Row(0.05f, "KEY = " + Masked(NxIronSourceSettings::Instance()->AppKey()));
    Row(0.13f, "SetUserConsent", [] { Bridge::SetUserConsent(true); });
    InitializeRow<Bridge>(0.21f);
    // Availability is asked again at each draw, so the text follows the bridge's state without a
    // refresh button.
    Row(0.29f, Says("Interstitial Available", Bridge::IsInterstitialAvailable()));
    Row(0.37f, "Show Interstitial", &Bridge::ShowInterstitial);
    Row(0.45f, Says("Video Available", Bridge::IsVideoAvailable()));
    Row(0.53f, "Show Video", &Bridge::ShowVideo);
    Row(0.61f, "Version == " + Bridge::GetVersion());
    Row(0.69f, Says("Banner Available", Bridge::IsBannerAvailable()));
    Row(0.77f, "Show Banner", &Bridge::ShowBanner);
    Row(0.85f, "Hide Banner", &Bridge::HideBanner);
}

void TestTapdaq::OnImmediateGui() {
    const Ref<NxTapdaqSettings> settings = NxTapdaqSettings::Instance();
    Row(0.05f, "AppID = " + settings->AppID());
    Row(0.13f, "ClientKey = " + Masked(settings->ClientKey()));
    Row(0.21f, "Placement Tag = " + settings->PlacementTag());
    // Passing the bridge as the template argument is enough here, since it offers the same two
    // static calls as the others.
    InitializeRow<NxTapdaqManager>(0.29f);
    Row(0.37f, Says("Interstitial Avalaible", NxTapdaqManager::IsInterstitialAvailable()));
    Row(0.45f, "Show Interstitial", &NxTapdaqManager::ShowInterstitial);
}

void TestTapjoy::OnImmediateGui() {
    Row(0.29f, "KEY = " + Masked(NxTapjoySettings::Instance()->AppKey()));
    InitializeRow<NxTapjoyManager>(0.45f);
}

void TestVibration::Start() {
    // This screen has no Initialize row, so the bridge is started with the scene.
    NxVibrationManager::Initialize();
}

void TestVibration::OnImmediateGui() {
    constexpr int ROWS = 7;
    // Counts the buttons drawn, not the enum's values, so skipping None leaves no gap in the grid.
    int place = 0;
    for (const VibrationType type : EnumValues<VibrationType>()) {
        if (type == VibrationType::None)
            continue;
        // Fills the left column from the top, then the right one. Place 8 goes to the right at 0.1
        // + 0.12 * 1 = 0.22. The two columns hold 14 buttons; a fifteenth would land on the
        // eighth.
        const Rect area{place < ROWS ? 0.1f : 0.51f, 0.1f + 0.12f * static_cast<float>(place % ROWS), 0.39f, 0.09f};
        // The sign only informs: a type marked with a minus can still be pressed and is passed to
        // the bridge.
        if (Button(area, (NxVibrationManager::IsVibrationAvailable(type) ? "+ " : "- ") + EnumName(type)))
            NxVibrationManager::PlayVibration(type);
        ++place;
    }
}

void TestSharing::Describe(Fields<TestSharing>& fields) {
    fields.Add("startWidth", &TestSharing::startWidth);
    fields.Add("startHeight", &TestSharing::startHeight);
    fields.Add("stepHeight", &TestSharing::stepHeight);
    fields.Add("buttonWidth", &TestSharing::buttonWidth);
    fields.Add("buttonHeight", &TestSharing::buttonHeight);
    fields.Add("isOpenLog", &TestSharing::isOpenLog);
}

void TestSharing::OnEnable() {
    // Both listeners only add a line to debugLogs; the next draw shows it.
    Listen(NxSharingManager::OnShareComplete,
           [this](int scheme) { debugLogs.push_back("Scheme Clicked == " + std::to_string(scheme)); });
    Listen(NxSharingManager::OnShareDismiss,
           [this](int scheme) { debugLogs.push_back("Scheme CDismissed == " + std::to_string(scheme)); });
}

void TestSharing::OnImmediateGui() {
    // Every draw must start again from the top, or the buttons would wander down and off the
    // screen.
    nextTop = startHeight;
    if (NextButton("Initialize ")) {
        NxSharingManager::Initialize();
        debugLogs.emplace_back("Initialize");
    }
    DrawMessenger("VIBER", "Viber", SCHEME_VIBER);
    DrawMessenger("TELEGRAM", "Telegram", SCHEME_TELEGRAM);
    if (NextButton("ALL")) {
        debugLogs.emplace_back("Open ALL");
        NxSharingManager::ShareAll(TEST_TEXT, TEST_LINK);
    }
    // The flag flips before it is read below, so the log opens or closes within the same draw.
    if (NextButton(isOpenLog ? "Close log" : "Open log"))
        isOpenLog = !isOpenLog;
    if (isOpenLog)
        DrawLog();
    else
        NextButton("Last log = " + (debugLogs.empty() ? "" : debugLogs.back()));
}

bool TestSharing::NextButton(const std::string& text) {
    // Uses the current position and leaves the next one behind. With the default values the first
    // button is at 0.05 and the second at 0.13. The order of the calls is therefore the order on
    // the screen.
    return Button({startWidth, std::exchange(nextTop, nextTop + stepHeight), buttonWidth, buttonHeight}, text);
}

void TestSharing::DrawMessenger(const std::string& heading, const std::string& name, const std::string& scheme) {
    // This row and the next are buttons only for their looks; their presses are ignored.
    NextButton(heading + " SCHEME = " + scheme);
    NextButton("Test " + name + (NxSharingManager::AvaliableService(scheme) ? " == True" : " == False"));
    if (NextButton("OPEN")) {
        debugLogs.push_back("Open " + name);
        NxSharingManager::ShareService(scheme, TEST_TEXT, TEST_LINK);
    }
}

void TestSharing::DrawLog() {
    if (NextButton("Clear log"))
        logs.clear();
    // Lines move from debugLogs to logs once the window shows them. After closing it, the "Last
    // log" row stays blank until something new is logged. Clearing comes first, so lines still
    // waiting survive it.
    logs.insert(logs.end(), debugLogs.begin(), debugLogs.end());
    debugLogs.clear();
    // The window takes what is left below the last button, from nextTop to the bottom edge.
    ImmediateGui::ScrollView(OnScreen({startWidth, nextTop, buttonWidth, 1 - nextTop}), "LOG", logs,
                             {.textColor = {0, 1, 0, 1}});
}
