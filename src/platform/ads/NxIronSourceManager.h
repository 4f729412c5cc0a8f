#pragma once

#include "engine/base/Event.h"

#include <string>

// The bridge to the ad mediation. The game shows only its rewarded videos.
class NxIronSourceManager {
public:
    // Whether a video came on screen; and then, if it did, whether it earned its reward.
    static inline engine::Event<bool> OnIronSourceVideoShow;
    static inline engine::Event<bool> OnIronSourceVideoFinish;
    static inline engine::Event<> OnIronSourceVideoClicked;

    static inline engine::Event<bool> OnIronSourceInterstitialShow;
    static inline engine::Event<> OnIronSourceInterstitialFinish;
    static inline engine::Event<> OnIronSourceInterstitialClicked;
    static inline engine::Event<> OnIronSourceInterstitialLoaded;

    static inline engine::Event<bool> OnIronSourceBannerDidLoad;
    static inline engine::Event<> OnIronSourceBannerClick;

    static inline engine::Event<bool> OnIronSourceOfferwallInitialized;
    static inline engine::Event<bool> OnIronSourceOfferwallShow;
    // What has been earned since the credits were last saved.
    static inline engine::Event<int> OnIronSourceOfferwallCreditsReceived;

    static void SetUserConsent(bool isConsentAvailable);
    static void Initialize();
    static std::string GetVersion();

    // A video, an interstitial or a banner that is not available is not shown.
    static bool IsVideoAvailable();
    static void ShowVideo();
    static void VideoCallbacksWrongOrder();

    static bool IsInterstitialAvailable();
    static void RequestInterstitial();
    static void ShowInterstitial();

    static bool IsBannerAvailable();
    static void ShowBanner();
    static void HideBanner();

    static bool IsOfferwallAvailable() { return true; }
    static void ShowOfferwall();
    static void ReceiveCredits();
    static int CurrentReceivedCredits();
    static void SaveCredits(int amount);
};
