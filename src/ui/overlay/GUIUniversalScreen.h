#pragma once

#include "engine/math/Curve.h"
#include "ui/input/TouchInfo.h"
#include "ui/overlay/AnnouncerInfo.h"
#include "ui/screens/GUIScreen.h"

#include <deque>

namespace engine {
class Skeleton;
}
class ComboRewardControl;
class ParticleSystemHandler;
class spxBaseSprite;
class spxTextMesh;
class spxUIItem;

ENGINE_ENUM(ScreenControlType, None = 0, BackButtonIconControlirst = 1, BackButtonAppearControl = 2,
            CoinsLabelMoveControl = 3, CoinsLabelPlusIconControl = 4, CoinsIconScaleControl = 5);

// One of the overlay's corner controls.
struct ScreenControlInfo {
    ScreenControlType type = ScreenControlType::None;
    engine::Ref<GUIControl> control;
    engine::Curve curve = engine::Curve::Linear();
    float duration = 0.3f;
    std::vector<GUIScreenType> hidingScreens;

    static void Describe(engine::Fields<ScreenControlInfo>& fields);

    void TryHideByScreenType(GUIScreenType screenType) const;
    bool IsHiddenOn(GUIScreenType screenType) const;
};

// The overlay that lies over every screen: the main button that the game is played with, the back button, the coins,
// the hints and the banners.
class GUIUniversalScreen : public GUIScreen {
public:
    enum class MainButtonInteractType { None, TouchDown, Move, TouchUp };

    // How the corners look on one kind of screen.
    struct CoinsScreenChangeSettings {
        GUIScreenType screenType = GUIScreenType::None;
        bool isBackButtonActive = true;
        std::string backButtonIconSpriteName;
        bool isCoinsButtonAvailable = true;
        bool isHideImmediately = true;

        static void Describe(engine::Fields<CoinsScreenChangeSettings>& fields);
    };

    static void Describe(engine::Fields<GUIUniversalScreen>& fields);
    void Validate(engine::ContentCheck& check) const override;

    // The screen is Game or Menu for a touch-down, and None otherwise.
    static inline engine::Event<MainButtonInteractType, SharedTouch, GUIScreenType> OnMainButtonInteract;

    void Show(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;

    // The main button follows new touches only while this is set.
    bool CautchProlongedTouchesFromMainButton() const { return cautchProlongedTouchesFromMainButton; }
    void SetCautchProlongedTouchesFromMainButton(bool isCaught) { cautchProlongedTouchesFromMainButton = isCaught; }

    // The hint of the aim stands back while a banner is on the screen: both speak from the middle of it.
    void ShowSwipeHelp(bool isEnabled);
    void ShowChestOnUI();
    void ShowAnnouncer(AnnouncerType type);
    // A banner is on the screen or waiting for its turn.
    bool IsAnnouncing() const { return lastAnnouncerControlInfo || !announcerInfosQueue.empty(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    enum class AnnouncerPhase { Entrance, Hold, Exit };

    void ListenToMainButton();
    void TouchManager_TouchBeganEvent(SharedTouch touch);
    void TouchManager_TouchMoveEvent(const SharedTouch& touch);
    void TouchManager_TouchEndedEvent(const SharedTouch& touch);
    void MainButton_OnDown();
    bool IsFollowed(const TouchInfo& touch) const { return lastTouch && lastTouch->id == touch.id; }
    void Interact(MainButtonInteractType kind, GUIScreenType screen = GUIScreenType::None);

    void GUIScreen_OnShowStart(engine::Ref<GUIScreen> screen);
    void GUIScreen_OnShow(engine::Ref<GUIScreen> screen);
    void GUIScreen_OnHide(engine::Ref<GUIScreen> screen);
    void GUIScreenManager_OnSwitchPlaneShown(bool isShown);
    void GUIMapPopup_OnMapNeedToShow(bool isMapShowing);
    void GameStatistics_OnMatchesCountChanged(int matches);
    void BackButton_OnClick();
    const CoinsScreenChangeSettings* SettingsFor(GUIScreenType screenType) const;
    bool IsBackButtonAllowed(GUIScreenType screenType) const;
    void ApplyHidingScreens(GUIScreenType screenType, bool mayShow = true);
    void SetCoinsButtonAvailable(bool isAvailable);
    void UpdateControlVisibility(ScreenControlType type, bool isNeedShow, bool isImmediately);
    void EnableTutorialAnimation(engine::Ref<GUIControl> control, bool isEnabled, bool isImmediately);
    void UpdateSwipeHelp();
    void HideChest();

    void ListenToRewards();
    void RefreshCoins(bool isAdded = false);
    void FlyingCharacter_OnFinishCollideWithObstacle(int comboCount, engine::Vector3 worldPosition);
    void HoleObstacle_OnCharacterInHole();
    engine::Ref<ComboRewardControl> CreateRewardControl();
    engine::Vector3 WorldToOverlay(engine::Vector3 worldPosition) const;

    void TryShowNextAnnouncer();
    void PlayAnnouncerPhase(AnnouncerPhase phase, Callback onFinished);
    void PlayAnnouncerExit();
    void FinishAnnouncer();
    void EndAnnouncers();

    std::vector<CoinsScreenChangeSettings> changeSettings;
    engine::Ref<spxUIItem> mainButton;
    engine::Ref<spxUIItem> backButton;
    engine::Ref<spxBaseSprite> backButtonIconSprite;
    engine::Ref<spxUIItem> coinsButton;
    engine::Ref<spxTextMesh> coinsLabel;
    engine::Ref<engine::Transform> coinsEffectParentTransform;
    engine::Ref<engine::Transform> chestTransform;
    engine::Ref<engine::Transform> chestHideEffectTransform;
    std::vector<ScreenControlInfo> screenControlls;
    engine::Ref<GUIControl> swipeToStartControl;
    engine::Ref<engine::Skeleton> swipeToStartSkeleton;
    engine::Ref<engine::Skeleton> tapToStartSkeleton;
    engine::Ref<engine::Skeleton> swipeTextSkeleton;
    std::string swipeIdleAnimationName;
    std::string tapIdleAnimationName;
    std::string swipeTextAnimationName;
    std::string tapTextAnimationName;
    engine::Ref<ComboRewardControl> comboRewardControlTemplate;
    std::vector<AnnouncerControlInfo> announcersControlsInfos;
    engine::Curve idleCurve;  // a banner's entrance
    engine::Curve finalCurve; // and its exit, which is played forwards too
    engine::Curve bounceCurve;
    float bounceDuration = 0;
    std::vector<engine::Ref<GUIControl>> bounceControls;
    bool isMainCoinsEffectAvailable = true;

    engine::Ref<GUIScreen> appliedSettingsScreen;
    engine::Ref<ParticleSystemHandler> coinsEffect;
    engine::Ref<ParticleSystemHandler> showChestEffect;
    bool isMapShowed = false;
    bool isChangingScreen = false; // from the request to change screens until the next one has shown

    MainButtonInteractType currentInteractType = MainButtonInteractType::None;
    SharedTouch lastTouch; // the one being followed
    bool isAllowedTouchDownFromTouchManager = false;
    bool cautchProlongedTouchesFromMainButton = false;
    bool isSwipeHelpWanted = false;
    bool isSwipeHelpShown = false;

    std::deque<AnnouncerControlInfo> announcerInfosQueue;
    std::optional<AnnouncerControlInfo> lastAnnouncerControlInfo; // the banner on screen
    AnnouncerPhase announcerPhase = AnnouncerPhase::Entrance;
    float currentDelayTime = 0; // seconds of the hold
};
