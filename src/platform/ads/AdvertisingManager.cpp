/*
 * Decides whether a rewarded video or the offer wall may be shown, asks the bridges for it and
 * passes their answers on to the game. A video starts in ShowVideo, which keeps the caller's
 * callback; the bridge then reports to Video_OnShow and Video_OnFinish, and FinishVideo answers
 * the callback. isVideoRequestActive is set from the request to the show report and isVideoShowing
 * from there to the finish, and either one blocks a new request. The offer wall follows a similar
 * path, with its currency turned into coins when the bridge reports it spent.
 */
#include "platform/ads/AdvertisingManager.h"

#include "core/audio/SoundManager.h"
#include "core/shell/GameManager.h"
#include "engine/host/Application.h"
#include "level/LevelManager.h"
#include "platform/ads/AdvertisingSettings.h"
#include "platform/ads/NxIronSourceManager.h"
#include "platform/ads/NxTapdaqManager.h"
#include "platform/ads/NxTapjoyManager.h"
#include "platform/analytics/AnalyticsKeys.h"
#include "platform/analytics/UserPropertyKeys.h"
#include "platform/device/AdvertisingIdentifier.h"
#include "progression/stats/StatsManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "ui/popups/GUIPopupManager.h"

#include <algorithm>
#include <fmt/core.h>

using namespace engine;
namespace UA = AnalyticsKeys::UA;

namespace {

const Stored<int> ironSourceShowCount{"ironsource_show_count", ANY_COUNT};

void ShowOverlaid(GUIPopupType popupType, GUIControl::Callback onShown = {}) {
    GUIPopupManager::Instance()->ShowPopup(popupType, std::move(onShown), true);
}

} // namespace

void AdvertisingManager::InitializeAds() {
    // Both the end of loading and every question about an available video lead here, so the
    // bridges must be started only once.
    if (isAdsInitialized)
        return;
    NxIronSourceManager::Initialize();
    NxTapdaqManager::Initialize();
    isAdsInitialized = true;
}

void AdvertisingManager::ShowVideo(Action<bool> callback) {
    // Here the callback is handed to the popup as its shown callback. The two refusals further
    // down answer it directly, after asking for their popup.
    if (!IsAdShowingAvailable())
        return ShowOverlaid(GUIPopupType::OopsPopup, [callback](const auto&) { callback(false); });

    AnalyticsStatistics::SendGameEvent(AnalyticsKeys::VIDEO_TIME);
    if (Application::NetworkReachability() == Reachability::NotReachable) {
        ShowOverlaid(GUIPopupType::NoInternet);
        return callback(false);
    }

    // Sent before the check for a video, so requests that find none are counted as well.
    AnalyticsStatistics::SendGameEvent(UA::VIDEO_REQUEST);
    AnalyticsStatistics::SendSimpleEvent(UA::VIDEO_REQUEST, AnalyticsType::Engine);
    if (!IsVideoAvailable()) {
        SoundManager::Instance()->UnmuteSound();
        ShowOverlaid(GUIPopupType::NoVideo);
        return callback(false);
    }

    // The flag and the callback are set before the bridge is called, so they are in place however
    // soon it reports back.
    isVideoRequestActive = true;
    callbackVideo = std::move(callback);
    NxIronSourceManager::ShowVideo();
}

bool AdvertisingManager::IsVideoAvailable() {
    // Starts the bridges if nothing has done so yet, so the question may be asked at any time.
    InitializeAds();
    return !isVideoShowing && NxIronSourceManager::IsVideoAvailable();
}

bool AdvertisingManager::IsAdShowingAvailable() const {
    // A request that has not been answered yet blocks a new one just as a running video does,
    // since there is room for one callback only.
    return TutorialManager::Instance()->IsHitTutorialFinished() && !isVideoShowing && !isVideoRequestActive;
}

bool AdvertisingManager::IsOfferwallAvailable() {
    // The bridge has to be ready and the settings have to hold a key.
    return NxTapjoyManager::IsOfferwallAvailable() && !NxTapjoySettings::Instance()->AppKey().empty();
}

void AdvertisingManager::ShowOfferwall() {
    if (!IsOfferwallAvailable())
        return;
    AnalyticsStatistics::SendGameEvent(AnalyticsKeys::OFFERWALL_ENTER);
    NxTapjoyManager::ShowOfferwall();
}

void AdvertisingManager::GetOfferwallCurrencyBalance() {
    if (IsOfferwallAvailable())
        NxTapjoyManager::GetCurrencyBalance();
}

void AdvertisingManager::SpendOfferwallCurrency(int currencyAmount) {
    if (IsOfferwallAvailable())
        NxTapjoyManager::SpendCurrency(currencyAmount);
}

void AdvertisingManager::SetAdvertisingId(const std::string& id) {
    if (!id.empty())
        advertisingId = id;
}

int AdvertisingManager::IronSourceShowCount() const {
    return ironSourceShowCount();
}

void AdvertisingManager::SetIronSourceShowCount(int count) {
    // Brought into range first, so that the stored number and the one compared with the event list
    // are the same.
    count = ironSourceShowCount.Within(count);
    ironSourceShowCount.Set(count);
    // Only the listed counts are reported, each under its own name: if 5 is in the list, the event
    // is the prefix followed by 5.
    if (std::ranges::count(UA::IRONSOURCE_SHOW_EVENT_NUMBERS, count) > 0)
        AnalyticsStatistics::SendSimpleEvent(UA::IRONSOURCE_SHOW_PREFIX + std::to_string(count),
                                             AnalyticsType::AppsFlyer);
}

void AdvertisingManager::OnEnable() {
    Listen(GameManager::OnGamePostLoad, &AdvertisingManager::GameManager_OnGamePostLoad);
    Listen(NxIronSourceManager::OnIronSourceVideoShow, &AdvertisingManager::Video_OnShow);
    Listen(NxIronSourceManager::OnIronSourceVideoFinish, &AdvertisingManager::Video_OnFinish);
    Listen(NxIronSourceManager::OnIronSourceVideoClicked,
           [] { AnalyticsStatistics::SendGameEvent(AnalyticsKeys::VIDEO_CLICK); });
    Listen(NxTapjoyManager::OnTapjoyInitialized, [](bool isSuccess) { OnOfferwallInitialized.Raise(isSuccess); });
    Listen(NxTapjoyManager::OnTapjoyFinish, &AdvertisingManager::Offerwall_OnFinish);
    Listen(NxTapjoyManager::OnTapjoyOfferwallShow, &AdvertisingManager::Offerwall_OnShow);
    Listen(NxTapjoyManager::OnTapjoySpendCurrency, &AdvertisingManager::Offerwall_OnSpendCurrency);
}

void AdvertisingManager::FinishVideo(bool isRewarded) {
    // Cleared before the event and the callback, so that those who hear of the end no longer find
    // a video showing.
    isVideoShowing = false;
    SoundManager::Instance()->UnmuteSound();
    GameManager::Instance()->PauseGame(false, this);
    OnVideoAdFinish.Raise(isRewarded);
    // Forgotten, so that a video which nobody asked for rewards nobody.
    std::exchange(callbackVideo, {})(isRewarded);
}

void AdvertisingManager::GameManager_OnGamePostLoad() {
    InitializeAds();
    const auto onAnswer = [this](const AdvertisingIdentifier& answer) {
        // The identifier is kept only if tracking is allowed; otherwise advertisingId stays as it
        // was. The answer is logged either way.
        if (answer.isTrackingEnabled)
            SetAdvertisingId(answer.identifier);
        CustomDebug::Log(fmt::format("advertisingId {} enabled? {} error {}", answer.identifier,
                                     answer.isTrackingEnabled ? "True" : "False", answer.error));
    };
    AdvertisingIdentifier::Request({this, onAnswer});
}

void AdvertisingManager::Video_OnShow(bool isShown) {
    isVideoRequestActive = false;
    // A video that failed to open ends here with no reward, so the caller gets an answer without a
    // finish report.
    if (!isShown)
        return FinishVideo(false);
    isVideoShowing = true;
    AnalyticsStatistics::SendSimpleEvent(UA::IRONSOURCE_SHOW, AnalyticsType::AppsFlyer);
    AnalyticsStatistics::SendSimpleEvent(UA::IRONSOURCE_VIDEO_SHOW,
                                         AnalyticsType::Engine | AnalyticsType::AppsFlyer | AnalyticsType::Firebase);
    // Goes through the setter, which also sends the event for a listed count.
    SetIronSourceShowCount(IronSourceShowCount() + 1);
    AnalyticsStatistics::SendGameEvent(
        UA::VIDEO_SHOW, {{AnalyticsKeys::Params::PLACEMENT, EnumName(LevelManager::Instance()->CurrentLevelState())}});
}

void AdvertisingManager::Video_OnFinish(bool isRewarded) {
    // The callback runs in here, before the statistics change, so it still reads the count without
    // this video. Videos that earned no reward are counted too.
    FinishVideo(isRewarded);
    const CommonStatistics& stats = StatsManager::CommonStats();
    stats.VideosWatched.Add(1);
    AnalyticsStatistics::SetUserProperty(UserPropertyKeys::VIDEO_IMPRESSIONS_COUNT,
                                         std::to_string(stats.VideosWatched()));
    stats.LastVideoShownDate.Set(DateTime::Now());
}

void AdvertisingManager::Offerwall_OnShow(bool isShown) {
    isOfferwallShowing = isShown;
    if (!isShown)
        return;
    // Remembered before muting, so that a player who had the sound off does not get it switched on
    // when the wall closes.
    isSoundEnabledBeforeOfferwal = SoundManager::Instance()->IsSoundsEnabled();
    SoundManager::Instance()->MuteSounds();
}

void AdvertisingManager::Offerwall_OnFinish(int total) {
    // The flag is cleared in the same step, so a finish report without an open wall, or a second
    // one, leaves the sound alone.
    if (std::exchange(isOfferwallShowing, false) && isSoundEnabledBeforeOfferwal)
        SoundManager::Instance()->UnmuteSound();
    // A total of 0 means that there is nothing to claim, and nobody is told.
    if (total > 0)
        OnOfferwallRewardReady.Raise(total);
}

void AdvertisingManager::Offerwall_OnSpendCurrency(int amount) {
    // One unit of currency becomes one coin, so 50 spent adds 50 coins. They are added before the
    // event, and listeners can read the new balance.
    StatsManager::CommonStats().AddCoins(static_cast<float>(amount));
    OnOfferwallRewardSpend.Raise(amount);
}
