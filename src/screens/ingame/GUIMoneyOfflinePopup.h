/*
 * Fixes the course of a claim popup and leaves the variable parts to virtual methods. Show calls
 * InitializeCoins and then InitializeMultipliedCoins, the buttons lead to the click handlers, and
 * both claims end in the private Pay. A derived popup can change the amount or add to a claim
 * without touching the payment itself.
 */
#pragma once

#include "engine/time/DateTime.h"
#include "progression/offers/ProposalManager.h"
#include "ui/popups/GUIPopup.h"

#include <string>
#include <vector>

namespace engine {
class Skeleton;
struct ClipEvent;
struct TrackEntry;
} // namespace engine
class GUILayoutCell;
class ParticleSystemHandler;
class spxSprite;
class spxTextMesh;

// Pays the coins earned while the player was away. It is also the base of any popup with a plain and a multiplied
// claim. Closing it pays nothing.
class GUIMoneyOfflinePopup : public GUIPopup {
public:
    // One multiplier that the content offers; InitializeMultipliedCoins picks the entry to use.
    struct CoinsMultiplierInfo {
        static void Describe(engine::Fields<CoinsMultiplierInfo>& fields);

        GUIMoneyPopupMultiplierType type = GUIMoneyPopupMultiplierType::None;
        int multiplier = 1;
        std::string spriteName;
    };

    static void Describe(engine::Fields<GUIMoneyOfflinePopup>& fields);
    void Validate(engine::ContentCheck& check) const override;

    // It is hiding over the menu.
    static inline engine::Event<> OnMoneyOfflineHide;

    void Show(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;
    void Hide(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;

    int Coins() const { return coins; }
    int MultipliedCoins() const { return multipliedCoins; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // Sets `coins`.
    virtual void InitializeCoins();
    // Reads coins, so it must run after InitializeCoins. An override should call this version, as
    // multipliedCoins is private and set only here.
    virtual void InitializeMultipliedCoins();
    virtual void ClaimButton_OnClick();
    virtual void ClaimXButton_OnClick() { GetVideoReward(); }
    // From the first claim or close; no button counts after it.
    virtual bool IsLeaving() const { return HasBegunToHide(); }

    // The plain reward, before the multiplier.
    int coins = 0;
    // Points into multipliersInfos, so that list must not change while this is in use. Null until
    // an entry has been picked.
    const CoinsMultiplierInfo* currentPopupInfo = nullptr;

private:
    void SkipButton_OnClick();
    void GetVideoReward() { Pay(multipliedCoins); }
    void Pay(int amount);
    void ReportSkip() const;
    void SetSkippedMoney(int value, GUIMoneyPopupMultiplierType multiplierType) const;
    static std::string SetRewardLabelText(int reward);
    void GameManager_OnGameSuspend(bool isEnteredBackground);
    void PopupAnimation_State_Event(const engine::TrackEntry& entry, const engine::ClipEvent& event);

    engine::Ref<GUILayoutCell> animationTopOffsetCell;
    engine::Ref<GUILayoutCell> buttonBottomOffsetCell;
    std::vector<engine::Ref<spxUIItem>> claimButtonList, claimXButtonList;
    engine::Ref<spxUIItem> skipButton;
    std::vector<engine::Ref<spxTextMesh>> claimLabelList, claimXLabelList, claimXFixedLabelList;
    std::vector<engine::Ref<engine::SceneObject>> videoLayouter; // hidden: no claim asks for a video
    std::vector<engine::Ref<engine::SceneObject>> fixedLayouter;
    std::vector<engine::Ref<spxSprite>> coinsMultiplierSprites;
    std::vector<CoinsMultiplierInfo> multipliersInfos;
    // When false, a suspend neither stores the reward nor closes the popup.
    bool isNeedToStoreReward = false;
    engine::Ref<engine::Skeleton> popupAnimation;
    engine::Ref<engine::Transform> popupAnimationEffectTransform;
    std::string popupAnimationEffectEvent;

    int multipliedCoins = 0;
    engine::TimeSpan timeOffline;
    // Null until the popup animation first raises popupAnimationEffectEvent.
    engine::Ref<ParticleSystemHandler> animationEffectHandler;
};
