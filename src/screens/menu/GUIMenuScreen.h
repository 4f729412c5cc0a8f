#pragma once

#include "core/tweens/Forward.h"
#include "engine/math/Curve.h"
#include "ui/screens/GUIScreen.h"
#include "ui/screens/IGUIScreenBackButton.h"

class GUILayoutCell;
class GUILayouter;
class GUIMovingMenuControl;
class GUIPopup;
class GUIProposalControl;
class GUIUpgradeControl;
class spxSprite;
class spxUIItem;
enum class UpgradeType : int;

namespace engine {
class BoxCollider;
class Skeleton;
} // namespace engine

// The main menu. It lies over a level that is ready to play, which a touch anywhere else begins. Along the bottom runs
// an accordion of cards, of which exactly one is open.
class GUIMenuScreen : public GUIScreen, public IGUIScreenBackButton {
public:
    ENGINE_NESTED_ENUM(MenuScreenControlType, None = 0, ShowHideControl = 1, SwipeControl = 2, BatsControl = 3,
                       BottomPanelAppearControl = 4, BottomPanelTutorialControl = 5);
    ENGINE_NESTED_ENUM(ToggleButtonAnimationType, None = 0, StartShowing = 1, Showed = 2, StartHiding = 3, Hided = 4);

    // One of the screen's animated groups. Only the card panel uses the curve and the duration.
    struct MenuScreenControlInfo {
        static void Describe(engine::Fields<MenuScreenControlInfo>& fields);

        MenuScreenControlType type = MenuScreenControlType::None;
        engine::Ref<GUIControl> control;
        engine::Curve curve = engine::Curve::Linear();
        float duration = 0.3f;
    };

    struct ToggleAnimationSettings {
        static void Describe(engine::Fields<ToggleAnimationSettings>& fields);

        ToggleButtonAnimationType animationType = ToggleButtonAnimationType::None;
        std::string animationName;
    };

    static void Describe(engine::Fields<GUIMenuScreen>& fields);
    void Validate(engine::ContentCheck& check) const override;

    // Another card has become the open one.
    static inline engine::Event<> OnRefreshUpgateControlls;

    void Show(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;
    void Hide(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;
    // Opens the settings.
    void ApplyBackAction() override;

    void UpdateLayout();
    bool IsMapShowing() const { return isMapShowing; }
    // From left to right: the upgrades, then the offer.
    const std::vector<engine::Ref<GUIMovingMenuControl>>& Cards() const { return movingMenuControls; }

protected:
    void OnEnable() override;
    // A second press within two seconds quits.
    void TouchManager_AndroidEscapeEvent() override;

private:
    const MenuScreenControlInfo& ControlOfType(MenuScreenControlType type) const;
    static void SetControllsDurationScale(GUIControl& control, float scale);
    static void ShowHomeScreen();
    void ListenToButtons();
    void ListenForBadges();
    void ListenToOfferwall();
    void GUIMapPopup_OnMapNeedToShow(bool isNeedToShowMap);

    // The side buttons
    void ShowToggleButton(bool isShowed, bool isImmediatelly);
    const std::string& ToggleAnimationByType(ToggleButtonAnimationType type) const;
    void RefreshDailyMissionNotifiation();
    void RefreshBitsButtonNotification(bool isNeedRecalculate);
    void RefreshBitsButtonIcon();

    // The cards
    void ListenToCards();
    void InitializeUpgrades();
    void CreateCards();
    void AddCard(engine::Ref<GUIMovingMenuControl> card, float widthStep, float z);
    void StackPanel();
    void ProcessClickOnMovingControl(engine::Ref<GUIMovingMenuControl> activatedControl);
    void EnableUpgradeTouchBlocker(engine::Ref<engine::Component> sender, bool isEnable);
    void RefreshAllUpgrades();
    void ShowMarkedUpgrade();
    void EnableUpgradeTutorial(bool isEnabled, UpgradeType tutorialUpgradeType);
    void UpgradeManager_OnUpgradeLeveledUp(UpgradeType type);

    engine::Ref<GUILayouter> rootLayouter;
    engine::Ref<GUIUpgradeControl> bottomPanelUpgradeCellTemplate;
    engine::Ref<GUIProposalControl> bottomPanelProposalCellTemplate;
    engine::Ref<GUILayoutCell> bottomPanelParentCell;
    engine::Ref<GUILayouter> bottomPanelParentLayouter;
    engine::Ref<engine::BoxCollider> bottomPanelTouchBlocker;
    engine::Ref<engine::BoxCollider> bottomPanelTutorialCollider;
    engine::Ref<GUIControl> tutorialFadeControl;
    engine::Ref<engine::Transform> bottomPanelRightMaskTransform; // optional
    // Every card reaches back to the panel's left end, so each is one step wider than the card before it.
    float shownBottomPanelWidth = 480;
    float hiddenBottomPanelWidth = 116;
    float bottomPanelWidthDifference = 118;
    float additionalBottomPanelWidthDifference = 118;
    engine::Ref<spxUIItem> homeButton;
    engine::Ref<spxUIItem> toggleButton;
    engine::Ref<spxUIItem> dailyMissionButton;
    engine::Ref<spxUIItem> mapButton;
    engine::Ref<spxUIItem> tournamentButton;
    engine::Ref<spxUIItem> bitsChoosingPopupButton;
    engine::Ref<TweenRotation> toggleButtonRotation; // swings the side buttons in
    engine::Ref<engine::Skeleton> toggleSkeletonAnimation;
    std::vector<ToggleAnimationSettings> toggleAnimationSettings;
    engine::Ref<engine::SceneObject> toggleIconNotification;
    engine::Ref<engine::SceneObject> dailyMissionNotification;
    std::vector<engine::Ref<engine::SceneObject>> sceneobjectsDisabledOnTutorial;
    std::vector<engine::Ref<engine::SceneObject>> bitsChoosingSceneObjects;
    engine::Ref<spxSprite> bitsButtonIconSprite;
    engine::Ref<engine::SceneObject> bitsButtonNotification;
    engine::Ref<engine::Skeleton> bitsButtonAnimatedIcon; // the chameleon's
    std::string idleBitAnimationName;
    std::string colorBitAnimationName;
    std::vector<MenuScreenControlInfo> screenControlls;
    std::vector<MenuScreenControlType> hidingByMapControllsTypes;

    std::vector<engine::Ref<GUIMovingMenuControl>> movingMenuControls;
    std::vector<engine::Ref<engine::Component>> enableUpgradeTouchBlockerSenders;
    UpgradeType neededToBuyUpgradeType{}; // what the player is made to buy after failing too often
    bool isMapShowing = false;
    bool isShowedToggleButton = false;
    bool isActiveAnimationToggleButton = false;
    bool shouldQuitApp = false;
};
