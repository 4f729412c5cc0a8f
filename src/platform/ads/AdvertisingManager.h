#pragma once

#include "core/singletons/SingletonComponent.h"

// Between the screens and the advertising bridges: rewarded videos, and the offer wall with its coins.
class AdvertisingManager : public SingletonComponent<AdvertisingManager> {
public:
    // Whether the video earned its reward.
    static inline engine::Event<bool> OnVideoAdFinish;
    static inline engine::Event<bool> OnOfferwallInitialized;
    // Currency that can be claimed, and currency that has just become coins.
    static inline engine::Event<int> OnOfferwallRewardReady;
    static inline engine::Event<int> OnOfferwallRewardSpend;

    void InitializeAds();

    // The callback gets true only for a video watched to its reward. A refusal is explained in a popup.
    void ShowVideo(engine::Action<bool> callback);
    bool IsVideoShowing() const { return isVideoShowing; }
    bool IsVideoRequestActive() const { return isVideoRequestActive; }
    bool IsVideoAvailable();
    bool IsAdShowingAvailable() const;

    // False while the settings hold no key for it: nothing should lead to the wall then.
    static bool IsOfferwallAvailable();
    bool IsOfferwallShowing() const { return isOfferwallShowing; }
    void ShowOfferwall();
    void GetOfferwallCurrencyBalance();
    void SpendOfferwallCurrency(int currencyAmount);

    const std::string& AdvertisingId() const { return advertisingId; }
    // Ignores an empty one.
    void SetAdvertisingId(const std::string& id);
    int IronSourceShowCount() const;
    void SetIronSourceShowCount(int count);

    // The game has no banners, interstitials or cross-promotion.
    bool IsAllowedToShowBannerInGame() const { return false; }
    bool IsInterstitialShowing() const { return false; }
    bool IsCrossPromoAvailable() const { return false; }
    void ShowBanner() {}
    void HideBanner() {}
    void ShowCrossPromo(bool& isShowed) { isShowed = false; }

protected:
    void OnEnable() override;

private:
    void FinishVideo(bool isRewarded);

    void GameManager_OnGamePostLoad();
    void Video_OnShow(bool isShown);
    void Video_OnFinish(bool isRewarded);
    void Offerwall_OnShow(bool isShown);
    void Offerwall_OnFinish(int total);
    void Offerwall_OnSpendCurrency(int amount);

    bool isVideoShowing = false;
    bool isVideoRequestActive = false;
    bool isAdsInitialized = false;
    engine::Action<bool> callbackVideo;
    std::string advertisingId;
    bool isOfferwallShowing = false;
    bool isSoundEnabledBeforeOfferwal = false;
};
