/*
 * Runs the start of the game up to the point where it may begin. Initialize fetches the
 * advertising identifier, checks the user's status with the service, and then either reports
 * deleted data, goes on with the stored answer, or finds out whether the device is in Europe and
 * shows the terms and consent dialogs there. The paths that let the game start meet in
 * TriggerInitCallback, which tells the bridges the answer before calling back. Stored flags carry
 * the answers from one run to the next, and resuming the game repeats the check for deletion.
 */
#include "platform/privacy/NxPrivacyManager.h"

#include "core/scheduling/Scheduler.h"
#include "engine/host/Analytics.h"
#include "engine/net/Http.h"
#include "engine/scene/SceneObject.h"
#include "platform/ads/NxIronSourceManager.h"
#include "platform/ads/NxTapdaqManager.h"
#include "platform/ads/NxTapjoyManager.h"
#include "platform/analytics/NxAppsflyerManager.h"
#include "platform/analytics/NxFacebookManager.h"
#include "platform/analytics/NxFirebaseManager.h"
#include "platform/bridge/NxActivity.h"
#include "platform/device/AdvertisingIdentifier.h"
#include "platform/device/NxInternetReachabilityManager.h"
#include "platform/privacy/NxEeaLocationManager.h"
#include "platform/privacy/NxPrivacySettings.h"
#include "platform/privacy/PrivacyPreferences.h"
#include "platform/privacy/UserDataClient.h"

#include <algorithm>

using namespace engine;
using namespace PrivacyPreferences;
using enum NxAndroidButtonOnPopup::ButtonIndex;

namespace {

constexpr float STATUS_TIME_LIMIT = 0.5f; // seconds that the start waits for the service
constexpr float MIN_POPUP_DELAY = 0.1f;
constexpr auto DELETED_DATA_POPUP_SHOW = "deleted_data_popup_show";

constexpr auto TITLE = "Important";
constexpr auto ACCEPT = "ACCEPT";
constexpr auto TERMS_OF_USE = "Terms of Use";
constexpr auto TERMS_QUESTION = "By choosing ACCEPT, I agree with the Terms of Use and Privacy Policy.";
constexpr auto CONSENT_QUESTION =
    "Tap ACCEPT to get better experience in the game and receive personalized ads. When you tap ACCEPT, you let our ad "
    "partners to reach you with personalized ads, delivering high quality content that is relevant to you, and process "
    "your data for this purpose. Such processing should help to ensure the quality of relevant titles and improve "
    "experience of users.  Check out our privacy policy to know who our ad partners are and what kind of data they "
    "process. You must be at least 16 years old to ACCEPT.";
constexpr auto REMOVAL_NOTICE =
    "Your data is being deleted. Please reinstall the game to start from the very beginning.";
constexpr auto LOCAL_TERMS =
    "Flightless keeps your progress on this computer. It shows no advertising and has no ad partners, whatever you "
    "answer when it asks about them.\n\nNothing leaves this computer unless the game has been set up with the address "
    "of "
    "an online service. That service then gets your scores, your answer and a random identifier.";

// Every bridge that handles personal data, in the order they are told.
constexpr void (*CONSENT_RECEIVERS[])(bool) = {
    &NxAppsflyerManager::SetUserConsent, &NxFirebaseManager::SetUserConsent, &NxTapjoyManager::SetUserConsent,
    &NxFacebookManager::SetUserConsent,  &NxTapdaqManager::SetUserConsent,   &NxIronSourceManager::SetUserConsent,
};

void SetUserConsent(bool consent) {
    for (const auto receiver : CONSENT_RECEIVERS)
        receiver(consent);
}

// A status other than ACTIVE only sets the deletion flag; the callers act on it later. A missing
// targeting value leaves the stored consent alone, and an equal one does not trouble the bridges
// again.
void ApplyUserStatus(const CheckUserStateResponseMessage& status) {
    if (status.userStatus != CheckUserStateResponseMessage::ACTIVE)
        WasPersonalDataDeleted.Set(true);
    if (status.targeting && *status.targeting != IsUserConsentAvailable()) {
        IsUserConsentAvailable.Set(*status.targeting);
        SetUserConsent(*status.targeting);
    }
}

void ShowPopup(const char* title, const char* message, const std::vector<NxAndroidButtonOnPopup>& buttons = {},
               bool isCancelable = false) {
    NxActivity::ShowPopup(title, message, isCancelable, buttons, true);
}

// The callback, for whichever of its copies is called first.
Action<> Once(Action<> callback) {
    // The held callback is swapped for an empty one before it runs, so later calls reach the empty
    // one. This relies on an empty Action being callable.
    return [callback]() mutable { std::exchange(callback, {})(); };
}

} // namespace

// Analytics stay off from here until TriggerInitCallback turns them on, after the bridges have
// been told the consent.
void NxPrivacyManager::DisableEngineAnalyticsOnLoad() {
    Analytics::SetEnabled(false);
}

void NxPrivacyManager::Initialize(Action<PrivacyPluginResponse> callback) {
    // Stored first, because the chain started on the next line ends by calling it.
    initCallback = std::move(callback);
    FetchIdfa({this, &NxPrivacyManager::CheckShowingPopup});
}

// The flag is set when the consent dialog is answered, so a player who was let in without the
// dialogs does not get the button.
bool NxPrivacyManager::IsPrivacyButtonAvailable() const {
    return WasPrivacyPopupsShown();
}

void NxPrivacyManager::GetTermsAndPolicyURI(Action<bool, const std::string&> callback) {
    const std::string page = NxPrivacySettings::Instance()->TermsOfUseUri();
    // Without a page or a user id there is no personal link to build. That counts as success, and
    // the caller gets the bare page, which may be empty.
    if (page.empty() || UserId().empty())
        return callback(true, page);
    service->RequestTermsToken([callback = std::move(callback), page](const std::optional<std::string>& token) {
        if (!token)
            return callback(false, {});
        // The token is encoded so that characters such as & cannot break the query. The page
        // itself must have no query, since "?token=" is simply appended.
        callback(true,
                 page + "?token=" + PercentEncode(*token) + (NxPrivacySettings::IsDebugBuild() ? "&dev=true" : ""));
    });
}

void NxPrivacyManager::ShowTerms(const std::string& url, BackKey backKey, Action<> onReturn) {
    // In the dialog onReturn hangs on the OK button; for a web page it waits for the game to
    // regain focus.
    if (!IsWebUrl(url))
        return ShowPopup(TERMS_OF_USE, LOCAL_TERMS, {{"OK", std::move(onReturn), Positive}},
                         backKey == BackKey::Closes);
    // Set before the browser opens, so that it is in place whenever the focus comes back.
    onNextFocus = std::move(onReturn);
    Application::OpenUrl(url);
}

void NxPrivacyManager::Awake() {
    SingletonComponent::Awake();
    // Fetched before the listeners are added, since their handlers and the other methods use it
    // without a check.
    service = Owner()->GetOrAddComponent<UserDataClient>();
    Listen(NxInternetReachabilityManager::OnInternetReachabilityChanged,
           &NxPrivacyManager::NxInternetReachabilityManager_OnInternetReachabilityChanged);
    Listen(NxFirebaseManager::OnInitialize, &NxPrivacyManager::NxFirebaseManager_OnInitialize);
}

void NxPrivacyManager::OnApplicationPause(bool isPaused) {
    if (isPaused)
        return;
    service->CheckIdfa();
    const auto actOnDeletion = [this] {
        if (WasPersonalDataDeleted())
            TriggerDataDeletingActions();
    };
    // Nothing waits for this check, so it has no time limit and the deletion is acted on only once
    // the reply is in or has failed.
    CheckUserStatus({this, actOnDeletion}, false);
}

void NxPrivacyManager::OnApplicationFocus(bool hasFocus) {
    // Emptied before the call, so it runs for one return only, and a callback that opens the terms
    // again can store a new one.
    if (hasFocus)
        std::exchange(onNextFocus, {})();
}

void NxPrivacyManager::FetchIdfa(Action<> next) {
    const auto onAnswer = [this, next = std::move(next)](const AdvertisingIdentifier& answer) {
        // With tracking turned off the identifier is not handed to the service, but the start goes
        // on all the same.
        if (answer.isTrackingEnabled)
            service->SetIdfa(answer.identifier);
        Scheduler::Instance()->CallMethodWithDelay(
            this, [this, next] { CheckUserStatus(next, true); }, 0);
    };
    AdvertisingIdentifier::Request({this, onAnswer});
}

// Runs next once, after the reply or, if limited, after half a second at the latest. A reply after
// 0.3 seconds goes on at once and the timer then finds nothing to do. A reply after 2 seconds
// comes when the start has moved on, yet its status is still stored for the next check.
void NxPrivacyManager::CheckUserStatus(Action<> next, bool isLimited) {
    if (UserId().empty())
        return next();
    const Action<> proceed = Once(std::move(next));
    if (isLimited)
        Scheduler::Instance()->CallMethodWithDelay(this, proceed, STATUS_TIME_LIMIT);
    service->RequestUserStatus([proceed](const std::optional<CheckUserStateResponseMessage>& status) {
        // A failed request gives no status; the start then goes on with what was stored before.
        if (status)
            ApplyUserStatus(*status);
        proceed();
    });
}

void NxPrivacyManager::CheckShowingPopup() {
    // Deletion comes before everything else: on this path initCallback is not called, so the game
    // does not start.
    if (WasPersonalDataDeleted())
        return TriggerDataDeletingActions();
    if (!WasPrivacyPopupsShown())
        return AskIfInEurope();
    TriggerInitCallback(PrivacyPluginResponse::AppInitializationAvailable, IsUserConsentAvailable());
    // An agreement that the service has not yet confirmed is sent again at each start until it is.
    if (WasIdfaSavedOnServer())
        service->CheckIdfa();
    else
        service->SendAgreement();
}

void NxPrivacyManager::AskIfInEurope() {
    const auto decide = [this](bool isInEurope) {
        IsLastPositionInEurope.Set(isInEurope);
        // Outside Europe consent counts as given, but no dialog is marked as shown, so the next
        // start asks for the location again.
        if (isInEurope)
            ShowFirstSystemPopup();
        else
            TriggerInitCallback(PrivacyPluginResponse::AppInitializationAvailable, true);
    };
    // Offline the last known answer decides, as no request could be made.
    if (Application::NetworkReachability() == Reachability::NotReachable)
        decide(IsLastPositionInEurope());
    else
        NxEeaLocationManager::RequestIsEeaLocation({this, decide});
}

void NxPrivacyManager::ShowFirstSystemPopup() {
    OnFirstGDPRPopupReadyToShow.Raise();
    // The floor also covers a negative setting: the default of -1 gives max(-1, 0.1) = 0.1
    // seconds.
    const float delay = std::max(NxPrivacySettings::Instance()->AdditionalDelayBeforeFirstGDPRPopup(), MIN_POPUP_DELAY);
    Scheduler::Instance()->CallMethodWithDelay(this, {this, &NxPrivacyManager::ShowTermsPopup}, delay);
}

// The dialog cannot be cancelled, so the player either accepts and goes on to the consent question
// or reads the terms and is asked again.
void NxPrivacyManager::ShowTermsPopup() {
    const auto accept = [this] {
        TermsOfUsePopupAcceptClickCount.Add(1);
        ShowConsentPopup();
    };
    const auto askAgain = [this] {
        ShowFirstSystemPopup();
        // The empty action refreshes the identifier and the status without running
        // CheckShowingPopup a second time, which would put up another dialog.
        FetchIdfa({});
    };
    const auto showDetails = [this, askAgain] {
        TermsOfUsePopupDetailsClickCount.Add(1);
        // Closed with the back key, they would not bring the question back.
        ShowTerms(NxPrivacySettings::Instance()->TermsOfUseUri(), BackKey::IsIgnored, {this, askAgain});
    };
    // Counted in storage rather than sent, because analytics are still off while the dialogs are
    // up.
    TermsOfUsePopupShowCount.Add(1);
    ShowPopup(TITLE, TERMS_QUESTION,
              {{ACCEPT, {this, accept}, Positive}, {TERMS_OF_USE, {this, showDetails}, Neutral}});
}

void NxPrivacyManager::ShowConsentPopup() {
    const auto answer = [this](bool isGiven) { return Action<>(this, [this, isGiven] { AnswerConsent(isGiven); }); };
    ConsentPopupShowCount.Add(1);
    ShowPopup(TITLE, CONSENT_QUESTION, {{ACCEPT, answer(true), Positive}, {"Deny", answer(false), Neutral}});
}

void NxPrivacyManager::AnswerConsent(bool isGiven) {
    (isGiven ? ConsentPopupAcceptClickCount : ConsentPopupDenyClickCount).Add(1);
    // Both flags are stored before the agreement is sent and the game starts, so whatever runs
    // from there finds the new answer.
    WasPrivacyPopupsShown.Set(true);
    IsUserConsentAvailable.Set(isGiven);
    service->SendAgreement();
    TriggerInitCallback(PrivacyPluginResponse::AppInitializationAvailable, isGiven);
}

// The order matters: the bridges learn the consent before analytics are enabled, analytics are
// enabled before the counted events go out, and the game is called last, with everything set up.
void NxPrivacyManager::TriggerInitCallback(PrivacyPluginResponse response, bool consent) {
    SetUserConsent(consent);
    Analytics::SetEnabled(true);
    service->FetchFirebaseId();
    SendStartPopupsAnalytics();
    initCallback(response);
}

void NxPrivacyManager::SendStartPopupsAnalytics() const {
    // Returning here keeps the counters; NxFirebaseManager_OnInitialize calls again when Firebase
    // is ready.
    if (!isFirebaseAnalyticsInitialized)
        return;
    for (const Stored<int>* counter :
         {&TermsOfUsePopupShowCount, &TermsOfUsePopupAcceptClickCount, &TermsOfUsePopupDetailsClickCount,
          &ConsentPopupShowCount, &ConsentPopupAcceptClickCount, &ConsentPopupDenyClickCount}) {
        // Sends one event for each count, named after the counter's key: terms shown three times
        // give three events. The counter is then zeroed so that the next call does not repeat
        // them.
        for (int left = (*counter)(); left > 0; --left)
            SendEvent(counter->Key());
        counter->Set(0);
    }
}

void NxPrivacyManager::SendEvent(std::string_view name) const {
    Analytics::CustomEvent(std::string(name));
    if (isFirebaseAnalyticsInitialized)
        NxFirebaseManager::LogEvent(std::string(name));
}

void NxPrivacyManager::TriggerDataDeletingActions() {
    ClearPlayerPrefs();
    // The notice has no buttons, so one lasts for the run.
    if (!std::exchange(isDeletionShown, true)) {
        SendEvent(DELETED_DATA_POPUP_SHOW);
        ShowPopup("Data removal", REMOVAL_NOTICE);
    }
    OnPersonalDataDeletingDetect.Raise();
}

void NxPrivacyManager::NxInternetReachabilityManager_OnInternetReachabilityChanged(Reachability reachability) {
    // Makes up for an agreement that could not be delivered earlier. Before the dialogs are
    // answered there is nothing to send.
    if (WasPrivacyPopupsShown() && reachability != Reachability::NotReachable && !WasIdfaSavedOnServer())
        service->SendAgreement();
}

void NxPrivacyManager::NxFirebaseManager_OnInitialize() {
    // Set before sending, because SendStartPopupsAnalytics and SendEvent both test it.
    isFirebaseAnalyticsInitialized = true;
    SendStartPopupsAnalytics();
}
