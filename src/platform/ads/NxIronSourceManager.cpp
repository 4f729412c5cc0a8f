/*
 * Passes the game's advertising calls on to static Java methods and brings the answers back as
 * events through proxy callbacks. SetUserConsent opens the gate that Initialize has to pass;
 * Initialize then registers the callbacks and starts the bridge. On Amazon the interstitials go to
 * a second Java class, while videos, banners and the offer wall stay with the first. Offer wall
 * credits are measured against a stored total.
 */
#include "platform/ads/NxIronSourceManager.h"

#include "engine/host/Analytics.h"
#include "platform/ads/AdvertisingSettings.h"
#include "platform/bridge/ConsentGate.h"
#include "platform/bridge/NxAndroidJavaCallback.h"
#include "platform/bridge/NxAndroidJavaSingletone.h"
#include "progression/stats/Stored.h"

using namespace engine;
using NxAndroidJavaCallback::ProxyCallback;

namespace {

using Java = NxAndroidJavaSingletone<NxIronSourceManager>;

// The total up to which credits are already accounted for. OfferwallCreditsReceived subtracts it
// from each later total.
const Stored<int> receivedCredits{"current_received_credits", ANY_COUNT};
// Gives the game a moment to come back to the foreground first.
constexpr float VIDEO_DISMISS_DELAY = 0.05f;

ConsentGate consent;

// That store's devices take their interstitials from a class of their own.
bool IsOnAmazon() {
    return NxIronSourceSettings::Instance()->AndroidPlatform() == NxAndroidPlatforms::Amazon;
}

JavaClass ClassAmazonAdsManager() {
    return {"NxAmazonAdsManager", "NxAmazonAdsManager"};
}

// Shared by both Java classes. The callbacks are told apart only by their place in the list, so
// the order has to stay: show, finish, clicked, loaded.
JavaArguments InterstitialCallbacks() {
    return {ProxyCallback(NxIronSourceManager::OnIronSourceInterstitialShow),
            ProxyCallback(NxIronSourceManager::OnIronSourceInterstitialFinish),
            ProxyCallback(NxIronSourceManager::OnIronSourceInterstitialClicked),
            ProxyCallback(NxIronSourceManager::OnIronSourceInterstitialLoaded)};
}

// The bridge reports a running total. The first check only stores it as the starting point; later
// ones announce the difference, so with 100 stored a total of 130 announces 30. The stored total
// is not moved here, and changes only through SaveCredits.
void OfferwallCreditsReceived(int total, bool isFirstCreditsCheck) {
    if (isFirstCreditsCheck)
        NxIronSourceManager::SaveCredits(total);
    else
        NxIronSourceManager::OnIronSourceOfferwallCreditsReceived.Raise(total -
                                                                        NxIronSourceManager::CurrentReceivedCredits());
}

// The arguments go by position: size type, width, height, place on the screen. The sizes lose
// their fraction, so 320.7 is sent as 320.
void LoadBanner(const IronSourceBannerSettings& banner) {
    Java::CallStatic("NxIronSourceLoadBanner",
                     {static_cast<int>(banner.sizeType), TruncateToInt(banner.customBannerSize.x),
                      TruncateToInt(banner.customBannerSize.y), static_cast<int>(banner.position)});
}

void InitializeAmazon(const NxIronSourceSettings& settings) {
    const JavaClass amazon = ClassAmazonAdsManager();
    // The callbacks and the interstitial's data are handed over before the start, so they are
    // there when the class begins its work.
    amazon.CallStatic("NxAmazonAdsSetInterstitialCallbacks", InterstitialCallbacks());
    amazon.CallStatic("NxAmazonAdsSetInterstitialData", {settings.AmazonInterstitialUuid(), settings.UnitId()});
    amazon.CallStatic("NxAmazonAdsInit", {settings.AmazonAppKey(), settings.ValidateIntegration()});
}

} // namespace

void NxIronSourceManager::SetUserConsent(bool isConsentAvailable) {
    // The answer reaches the bridge before the gate opens, so nothing can start without it. A
    // refusal opens the gate as well; it is only passed on as false.
    Java::CallStatic("NxIronSourceSetUserConsent", {isConsentAvailable});
    consent.Open();
}

void NxIronSourceManager::Initialize() {
    // Until the gate lets the call through, no callback is registered and nothing is started.
    if (!consent.Pass())
        return;
    Java::CallStatic("NxIronSourceSetInterstitialCallbacks", InterstitialCallbacks());
    // The order differs from the interstitial's: here clicked comes before finish. Only the finish
    // report is delayed.
    Java::CallStatic("NxIronSourceSetVideoCallbacks",
                     {ProxyCallback(OnIronSourceVideoShow), ProxyCallback(OnIronSourceVideoClicked),
                      ProxyCallback(OnIronSourceVideoFinish, VIDEO_DISMISS_DELAY)});
    // The credits go through a function and not straight to an event, because the total must first
    // be turned into a difference.
    Java::CallStatic("NxIronSourceSetOfferwallCallbacks",
                     {ProxyCallback(OnIronSourceOfferwallInitialized), ProxyCallback(&OfferwallCreditsReceived),
                      ProxyCallback(OnIronSourceOfferwallShow)});
    Java::CallStatic("NxIronSourceSetBannerCallbacks",
                     {ProxyCallback(OnIronSourceBannerDidLoad), ProxyCallback(OnIronSourceBannerClick)});

    const NxIronSourceSettings& settings = *NxIronSourceSettings::Instance();
    Java::CallStatic("NxIronSourceInit", {settings.AppKey()});
    // Modules of 3 load no banner, while 7 would, since it contains the 4.
    if (HasFlag(settings.Modules(), IronSourceModule::Banner))
        LoadBanner(settings.BannerSettings());
    if (settings.ValidateIntegration())
        Java::CallStatic("NxIronSourceValidateIntegration");
    if (IsOnAmazon())
        InitializeAmazon(settings);
}

std::string NxIronSourceManager::GetVersion() {
    return Java::CallStatic<std::string>("NxIronSourceGetVersion");
}

bool NxIronSourceManager::IsVideoAvailable() {
    return Java::CallStatic<bool>("NxIronSourceIsVideoAvailable");
}

void NxIronSourceManager::ShowVideo() {
    if (IsVideoAvailable())
        Java::CallStatic("NxIronSourceShowVideoAd");
}

void NxIronSourceManager::VideoCallbacksWrongOrder() {
    Analytics::CustomEvent("video_callbacks_wrong_order");
}

// Asks the same Java class that ShowInterstitial will use, so the two always agree on the
// platform.
bool NxIronSourceManager::IsInterstitialAvailable() {
    return IsOnAmazon() ? ClassAmazonAdsManager().CallStatic<bool>("NxAmazonAdsIsInterstitialAvailable")
                        : Java::CallStatic<bool>("NxIronSourceIsInterstitialAvailable");
}

void NxIronSourceManager::RequestInterstitial() {
    // On Amazon this does nothing.
    if (!IsOnAmazon())
        Java::CallStatic("NxIronSourceFetchInterstitial");
}

void NxIronSourceManager::ShowInterstitial() {
    if (!IsInterstitialAvailable())
        return;
    if (IsOnAmazon())
        ClassAmazonAdsManager().CallStatic("NxAmazonAdsShowInterstitial");
    else
        Java::CallStatic("NxIronSourceShowInterstitial");
}

bool NxIronSourceManager::IsBannerAvailable() {
    return Java::CallStatic<bool>("NxIronSourceIsBannerAvailable");
}

void NxIronSourceManager::ShowBanner() {
    if (IsBannerAvailable())
        Java::CallStatic("NxIronSourceShowBanner");
}

void NxIronSourceManager::HideBanner() {
    // Unlike ShowBanner, this is sent without asking first whether there is a banner.
    Java::CallStatic("NxIronSourceHideBanner");
}

void NxIronSourceManager::ShowOfferwall() {
    Java::CallStatic("NxIronSourceShowOfferwall");
}

void NxIronSourceManager::ReceiveCredits() {
    Java::CallStatic("NxIronSourceReceiveCredits");
}

int NxIronSourceManager::CurrentReceivedCredits() {
    return receivedCredits();
}

void NxIronSourceManager::SaveCredits(int amount) {
    // Replaces the stored total and does not add to it, so the caller must pass the full total and
    // not the newly received part.
    receivedCredits.Set(amount);
}
