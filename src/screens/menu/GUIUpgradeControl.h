/*
 * Declares the state behind an upgrade card: the upgrade it sells, the tutorial flags, the
 * progress of a held press and the effects it reuses. Callers choose the upgrade with
 * SetCurrentUpgradeInfo, then show or refresh the card, and may switch on tutorial mode after
 * that. The protected overrides tie it into the moving menu and the frame loop, and the private
 * handlers respond to its buttons.
 */
#pragma once

#include "engine/base/Guid.h"
#include "screens/menu/GUIMovingMenuControl.h"
#include "ui/popups/GUIPopupType.h"

class ParticleSystemHandler;
class UpgradeInfo;
// Declared with its underlying type so that it can be passed by value and used in the event below.
enum class UpgradeType : int;

// The card on which an upgrade is bought. Holding its button buys level after level, faster and faster.
class GUIUpgradeControl : public GUIMovingMenuControl {
public:
    static void Describe(engine::Fields<GUIUpgradeControl>& fields);

    // After the level has changed.
    static inline engine::Event<UpgradeType> OnUpgradeBought;

    void Initialize(engine::Ref<GUILayoutCell> parentCell, float showSize, float hideSize, bool isOpen) override;
    void Show(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;
    void Refresh() override;

    engine::Ref<UpgradeInfo> CurrentUpgradeInfo() const { return currentUpgradeInfo; }
    void SetCurrentUpgradeInfo(UpgradeType upgradeType);
    bool IsPurchaseAvailable() const;
    bool IsUpgradeCompleted() const;
    // Asking also notes which popup the offer would open.
    bool IsSocialUpgradeAvailable();
    // In the tutorial only the card of this upgrade sells anything, and a hand points at it.
    void EnableTutorialMode(bool isTutorialEnabled, UpgradeType tutorialUpgradeType);
    // Both flags are needed, since the second may remain set after the tutorial has ended.
    bool IsDemanded() const { return isTutorialActivated && isUpgradeForTutorial; }

protected:
    void OnEnable() override;
    void Update() override;
    void UpdateShowControl(bool isForcedDisappear) override;

private:
    // Chooses the button and fills in the labels.
    void InitializeBuyUpgradeLayouters();
    // Not const, because asking about the social offer updates socialRewardPopup.
    engine::Ref<GUILayouter> CurrentButtonGroup();
    void UpdateNotificationVisibility();
    void UpdateTutorialAnimationsVisibility(bool isForcedDisappear);

    void UpgradeButton_OnDown();
    void UpgradeButton_OnUp();
    void UpgradeButton_OnClick();
    void ReportPurchase() const;
    void ApplyUpgrade();
    void Celebrate();

    void BlockedButton_OnClick();
    void SocialButton_OnClick();
    void SubscribeManager_OnRewardReceived();

    engine::Ref<spxUIItem> upgradeButton;
    engine::Ref<spxUIItem> blockedButton;
    engine::Ref<spxUIItem> socialButton;
    engine::Ref<spxUIItem> completeButton;
    engine::Ref<engine::Transform> iconEffectParentTransform;
    engine::Ref<GUILayouter> purchaseAvailableLayouter;
    engine::Ref<GUILayouter> purchaseUnavailableLayouter;
    engine::Ref<GUILayouter> completeLayouter;
    engine::Ref<GUILayouter> socialLayouter;
    engine::Ref<GUILayouter> lockedButtonLayouter;
    engine::Ref<GUILayouter> notificationLayouter;
    engine::Ref<TweenPosition> disableButtonShakeTweener;
    engine::Ref<TweenScale> upgradeIconTweenScale;
    std::vector<engine::Ref<spxTextMesh>> priceLabels;
    engine::Ref<spxTextMesh> upgradeNameLabel;
    engine::Ref<spxTextMesh> upgradeDescriptionLabel;
    engine::Ref<engine::SceneObject> iconTutorialAnimationObject;
    engine::Ref<engine::SceneObject> buyButtonTutorialAnimationObject;
    // The wait between purchases never drops below this while the button is held.
    float minIntervalBetweenPurchases = 0.1f; // seconds
    // The starting point from which each wait is shortened; the first wait is already one
    // reduction below it.
    float maxIntervalBetweenPurchases = 0.5f;
    // Seconds taken off the wait for each further purchase of the same hold.
    float reductionOfTime = 0.05f;

    // Has to be set through SetCurrentUpgradeInfo before the card is drawn or asked about prices.
    engine::Ref<UpgradeInfo> currentUpgradeInfo;
    bool isTutorialActivated = false;
    // Means something only together with isTutorialActivated.
    bool isUpgradeForTutorial = false;
    // Refreshed by IsSocialUpgradeAvailable and opened by the social button; None opens nothing.
    GUIPopupType socialRewardPopup = GUIPopupType::None;
    bool isPressed = false;
    // Seconds left until a held button buys again; zero or less lets the next Update buy.
    float currentTimeForNewUpgrade = 0;
    // Purchase steps since the button went down; each new press starts again from zero.
    int reductionCount = 0;
    // This and buttonEffect are created at the first celebration and replayed afterwards.
    engine::Ref<ParticleSystemHandler> iconEffect;
    engine::Ref<ParticleSystemHandler> buttonEffect;
    // Identifies the latest purchase sound so that the next purchase can stop it.
    engine::Guid upgradeSoundGuid;
};
