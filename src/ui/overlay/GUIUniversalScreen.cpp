/*
 * Keeps the overlay's corner controls, start hint and chest in step with the screen beneath.
 * OnEnable subscribes to screen, map, statistics and announcer events, and the handlers turn these
 * into Show and Hide calls on the controls in screenControlls and bounceControls. Per-screen
 * settings choose the back button's icon and whether the back and coins buttons are available,
 * while the hit tutorial holds back the back button and the coins label until it is finished. A
 * change of screen runs in two steps: hiding when it is requested, showing when the next screen
 * has shown, with isChangingScreen set in between.
 */
#include "ui/overlay/GUIUniversalScreen.h"

#include "core/effects/ParticleSystemKeys.h"
#include "core/effects/ParticleSystemManager.h"
#include "engine/assets/ContentCheck.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/RigCheck.h"
#include "engine/skeleton/Skeleton.h"
#include "flight/penguin/FlyingCharacter.h"
#include "level/LevelManager.h"
#include "progression/rewards/ComboRewardControl.h"
#include "progression/stats/StatsManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "screens/rewards/GUIMapPopup.h"
#include "ui/input/spxUIItem.h"
#include "ui/popups/GUIPopupManager.h"
#include "ui/screens/GUIScreenManager.h"
#include "ui/screens/IGUIScreenBackButton.h"
#include "ui/sprites/spxBaseSprite.h"
#include "ui/text/spxTextMesh.h"

#include <algorithm>

using namespace engine;

namespace {

bool IsHitTutorialFinished() {
    return TutorialManager::Instance()->IsHitTutorialFinished();
}

} // namespace

void ScreenControlInfo::Describe(Fields<ScreenControlInfo>& fields) {
    fields.Add("type", &ScreenControlInfo::type);
    fields.Add("control", &ScreenControlInfo::control).Required();
    fields.Add("curve", &ScreenControlInfo::curve);
    fields.Add("duration", &ScreenControlInfo::duration);
    fields.Add("hidingScreens", &ScreenControlInfo::hidingScreens);
}

// Show is called only on a control that reports itself hidden, so applying the same screen again
// does not replay an entrance.
void ScreenControlInfo::TryHideByScreenType(GUIScreenType screenType) const {
    if (IsHiddenOn(screenType))
        control->Hide();
    else if (control->IsHidden())
        control->Show();
}

bool ScreenControlInfo::IsHiddenOn(GUIScreenType screenType) const {
    return std::ranges::count(hidingScreens, screenType) > 0;
}

void GUIUniversalScreen::CoinsScreenChangeSettings::Describe(Fields<CoinsScreenChangeSettings>& fields) {
    fields.Add("screenType", &CoinsScreenChangeSettings::screenType);
    fields.Add("isBackButtonActive", &CoinsScreenChangeSettings::isBackButtonActive);
    fields.Add("backButtonIconSpriteName", &CoinsScreenChangeSettings::backButtonIconSpriteName);
    fields.Add("isCoinsButtonAvailable", &CoinsScreenChangeSettings::isCoinsButtonAvailable);
    fields.Add("isHideImmediately", &CoinsScreenChangeSettings::isHideImmediately);
}

void GUIUniversalScreen::Describe(Fields<GUIUniversalScreen>& fields) {
    using Self = GUIUniversalScreen;
    fields.Base<GUIScreen>();
    fields.Add("changeSettings", &Self::changeSettings);
    fields.Add("mainButton", &Self::mainButton).Required();
    fields.Add("backButton", &Self::backButton).Required();
    fields.Add("backButtonIconSprite", &Self::backButtonIconSprite).Required();
    fields.Add("coinsButton", &Self::coinsButton);
    fields.Add("coinsLabel", &Self::coinsLabel).Required();
    fields.Add("coinsEffectParentTransform", &Self::coinsEffectParentTransform).Required();
    fields.Add("chestTransform", &Self::chestTransform).Required();
    fields.Add("chestHideEffectTransform", &Self::chestHideEffectTransform).Required();
    fields.Add("screenControlls", &Self::screenControlls);
    fields.Add("swipeToStartControl", &Self::swipeToStartControl).Required();
    fields.Add("swipeToStartSkeleton", &Self::swipeToStartSkeleton).Required();
    fields.Add("tapToStartSkeleton", &Self::tapToStartSkeleton).Required();
    fields.Add("swipeTextSkeleton", &Self::swipeTextSkeleton).Required();
    fields.Add("swipeIdleAnimationName", &Self::swipeIdleAnimationName);
    fields.Add("tapIdleAnimationName", &Self::tapIdleAnimationName);
    fields.Add("swipeTextAnimationName", &Self::swipeTextAnimationName);
    fields.Add("tapTextAnimationName", &Self::tapTextAnimationName);
    fields.Add("comboRewardControlTemplate", &Self::comboRewardControlTemplate).Required();
    fields.Add("announcersControlsInfos", &Self::announcersControlsInfos);
    fields.Add("idleCurve", &Self::idleCurve);
    fields.Add("finalCurve", &Self::finalCurve);
    fields.Add("bounceCurve", &Self::bounceCurve);
    fields.Add("bounceDuration", &Self::bounceDuration);
    fields.Add("bounceControls", &Self::bounceControls);
    fields.Add("isMainCoinsEffectAvailable", &Self::isMainCoinsEffectAvailable);
}

void GUIUniversalScreen::Validate(ContentCheck& check) const {
    GUIScreen::Validate(check);
    // PlayAnnouncerPhase calls Show for both movements, so with equal curves a banner would leave
    // by repeating its entrance.
    check.Require(idleCurve != finalCurve, "a banner's entrance (idleCurve) and exit (finalCurve) must differ");
    RigCheck::RequireClip(check, swipeToStartSkeleton, swipeIdleAnimationName);
    RigCheck::RequireClip(check, tapToStartSkeleton, tapIdleAnimationName);
    for (const std::string& clip : {swipeTextAnimationName, tapTextAnimationName})
        RigCheck::RequireClip(check, swipeTextSkeleton, clip);
    const Ref<spxSpriteCollectionData> icons = backButtonIconSprite ? backButtonIconSprite->Collection() : nullptr;
    // An empty icon name is valid and means that the current sprite stays, so it is not looked up.
    for (const CoinsScreenChangeSettings& settings : changeSettings)
        if (const std::string& icon = settings.backButtonIconSpriteName; icons && !icon.empty())
            check.Require(icons->IndexOf(icon) >= 0, "the back button's atlas has no sprite " + icon);
}

void GUIUniversalScreen::Awake() {
    for (const Ref<GUIControl>& control : bounceControls)
        control->SetTweensCurve(bounceCurve, bounceDuration);
}

void GUIUniversalScreen::OnEnable() {
    using Self = GUIUniversalScreen;
    GUIScreen::OnEnable();
    Listen(GUIScreen::OnShowStart, &Self::GUIScreen_OnShowStart);
    Listen(GUIScreen::OnShow, &Self::GUIScreen_OnShow);
    Listen(GUIScreen::OnHide, &Self::GUIScreen_OnHide);
    // What the next screen goes without leaves at once. What it has comes with it, when it has shown: shown now, it
    // would come over the screen that is being left, as the curtain comes in.
    Listen(GUIScreenManager::OnHideCurrentAndShowScreen, [this](GUIScreenType from, GUIScreenType to) {
        // Cleared in GUIScreen_OnShow. Until then a closing map does not bring the corner controls
        // back.
        isChangingScreen = true;
        // With mayShow false this pass can hide controls but not show them; the showing pass
        // follows from GUIScreen_OnShow.
        ApplyHidingScreens(to, false);
        if (from == GUIScreenType::Menu)
            EndAnnouncers();
    });
    Listen(GUIScreenManager::OnSwitchPlaneShown, &Self::GUIScreenManager_OnSwitchPlaneShown);
    Listen(GUIMapPopup::OnMapNeedToShow, &Self::GUIMapPopup_OnMapNeedToShow);
    Listen(GameStatistics::OnMatchesCountChanged, &Self::GameStatistics_OnMatchesCountChanged);
    Listen(FlyingCharacter::OnAnnounce, &Self::ShowAnnouncer);
    Listen(LevelManager::OnAnnounce, &Self::ShowAnnouncer);
    Listen(backButton->OnClick, &Self::BackButton_OnClick);
    ListenToMainButton();
    ListenToRewards();
    // The chest starts out hidden on every enable, until ShowChestOnUI is called.
    HideChest();
}

void GUIUniversalScreen::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    GUIScreen::Show(onFinished, immediately, delay, callInvokes);
    // Following of new touches has to be asked for again after each Show of the overlay.
    cautchProlongedTouchesFromMainButton = false;
    for (const ScreenControlInfo& info : screenControlls) {
        info.control->SetTweensCurve(info.curve, info.duration);
        // Before the hit tutorial is finished the coins label starts hidden.
        // GameStatistics_OnMatchesCountChanged shows it at a change of the match count once the
        // tutorial is done.
        const bool isWithheld = info.type == ScreenControlType::CoinsLabelMoveControl && !IsHitTutorialFinished();
        isWithheld ? info.control->HideImmediately() : info.control->ShowImmediately();
    }
    RefreshCoins();
}

// Returns the first entry for the screen, or null when it has none. The pointer goes into
// changeSettings, so it must not be kept across a change to that vector.
const GUIUniversalScreen::CoinsScreenChangeSettings* GUIUniversalScreen::SettingsFor(GUIScreenType screenType) const {
    const auto found = std::ranges::find(changeSettings, screenType, &CoinsScreenChangeSettings::screenType);
    return found == changeSettings.end() ? nullptr : &*found;
}

bool GUIUniversalScreen::IsBackButtonAllowed(GUIScreenType screenType) const {
    const CoinsScreenChangeSettings* settings = SettingsFor(screenType);
    // A screen without settings allows the back button, but an unfinished hit tutorial forbids it
    // on every screen.
    return (!settings || settings->isBackButtonActive) && IsHitTutorialFinished();
}

void GUIUniversalScreen::GUIScreen_OnShowStart(Ref<GUIScreen> screen) {
    const CoinsScreenChangeSettings* settings = SettingsFor(screen->ScreenType());
    // A screen without settings changes nothing here: the icon, the coins button and the target of
    // the back button stay as the last configured screen left them.
    if (!settings)
        return;
    appliedSettingsScreen = screen;
    SetCoinsButtonAvailable(settings->isCoinsButtonAvailable);
    if (!settings->backButtonIconSpriteName.empty())
        backButtonIconSprite->SetSprite(settings->backButtonIconSpriteName);
    // The tutorial can overrule isBackButtonActive, so visibility is taken from
    // IsBackButtonAllowed and not from the setting itself.
    UpdateControlVisibility(ScreenControlType::BackButtonAppearControl, IsBackButtonAllowed(screen->ScreenType()),
                            settings->isHideImmediately);
}

void GUIUniversalScreen::SetCoinsButtonAvailable(bool isAvailable) {
    // coinsButton is optional, hence the check. The unnamed parameter lets the same lambda serve
    // as a control's callback and as a direct call.
    const auto switchButton = [this, isAvailable](Ref<GUIControl>) {
        if (coinsButton)
            coinsButton->SetEnabled(isAvailable);
    };
    for (const ScreenControlInfo& info : screenControlls) {
        // The button is switched from within this loop, so without a CoinsLabelPlusIconControl
        // entry its enabled state is left alone.
        if (info.type != ScreenControlType::CoinsLabelPlusIconControl)
            continue;
        if (isAvailable) {
            info.control->Show();
            switchButton(info.control);
        } else {
            // Switching off is handed to Hide as its callback, whereas switching on above happens
            // right after Show is called.
            info.control->Hide({this, switchButton});
        }
    }
}

void GUIUniversalScreen::GUIScreen_OnShow(Ref<GUIScreen> screen) {
    // Cleared whichever screen has shown, so from here on a closing map may show the corner
    // controls again.
    isChangingScreen = false;
    if (screen->ScreenType() == GUIScreenType::Menu)
        HideChest();
    ApplyHidingScreens(screen->ScreenType());
}

void GUIUniversalScreen::GUIScreen_OnHide(Ref<GUIScreen> screen) {
    // Leaving the game or the leader board puts the chest away; GUIScreen_OnShow does so as well
    // when the menu arrives.
    if (screen->ScreenType() == GUIScreenType::LeaderBoard || screen->ScreenType() == GUIScreenType::Game)
        HideChest();
}

// Applies each control's hidingScreens list for the given screen. With mayShow false, controls
// that the screen does not hide are left as they are: going to Game, a control that lists Game
// hides now, and one that lists only Menu waits for the pass after Game has shown.
void GUIUniversalScreen::ApplyHidingScreens(GUIScreenType screenType, bool mayShow) {
    for (const ScreenControlInfo& info : screenControlls) {
        // A withheld control is skipped altogether. Without this, a screen missing from its
        // hidingScreens would show it in spite of the tutorial or the screen's settings.
        const bool isWithheld =
            (info.type == ScreenControlType::CoinsLabelMoveControl && !IsHitTutorialFinished()) ||
            (info.type == ScreenControlType::BackButtonAppearControl && !IsBackButtonAllowed(screenType));
        if (!isWithheld && (mayShow || info.IsHiddenOn(screenType)))
            info.TryHideByScreenType(screenType);
    }
}

void GUIUniversalScreen::UpdateControlVisibility(ScreenControlType type, bool isNeedShow, bool isImmediately) {
    for (const ScreenControlInfo& info : screenControlls) {
        // The state checks keep a control that is already as wanted from playing its movement
        // again. Several entries may share a type, and each of them is handled.
        if (info.type == type && isNeedShow && !info.control->IsShown())
            info.control->Show({}, isImmediately);
        else if (info.type == type && !isNeedShow && !info.control->IsHidden())
            info.control->Hide({}, isImmediately);
    }
}

void GUIUniversalScreen::GameStatistics_OnMatchesCountChanged(int) {
    // The match count itself is not used; its change is just the moment to look at the tutorial
    // again.
    if (IsHitTutorialFinished())
        UpdateControlVisibility(ScreenControlType::CoinsLabelMoveControl, true, false);
}

// A map that closes on the way to another screen, as after a won level, leaves the corners to that screen.
void GUIUniversalScreen::GUIMapPopup_OnMapNeedToShow(bool isMapShowing) {
    // An opening map always hides both controls. A closing one shows them only when no change of
    // screen is under way.
    if (isMapShowing || !isChangingScreen) {
        UpdateControlVisibility(ScreenControlType::BackButtonAppearControl, !isMapShowing, false);
        UpdateControlVisibility(ScreenControlType::CoinsLabelMoveControl, !isMapShowing, false);
    }
    isMapShowed = isMapShowing;
}

// Each change of screen replays the buttons' entrance, or their exit.
void GUIUniversalScreen::GUIScreenManager_OnSwitchPlaneShown(bool isShown) {
    for (const Ref<GUIControl>& control : bounceControls) {
        // A hidden control is first put in its shown state, so that the Hide below has an exit to
        // play.
        if (!isShown && control->IsHidden())
            control->ShowImmediately();
        isShown ? control->Show() : control->Hide();
    }
}

void GUIUniversalScreen::BackButton_OnClick() {
    // Until a screen with settings has appeared there is nothing to go back from, so the button
    // opens the pause popup. Afterwards the action belongs to that screen, and a screen that does
    // not implement IGUIScreenBackButton ignores the click.
    if (!appliedSettingsScreen)
        GUIPopupManager::Instance()->ShowPopup(GUIPopupType::Pause);
    else if (const Ref<IGUIScreenBackButton> screen = appliedSettingsScreen.As<IGUIScreenBackButton>())
        screen->ApplyBackAction();
}

// Shows or hides the start hint. On showing, the controller type is read anew, so the hint matches
// the current way of playing: swipe for ParabolicTrajectory, tap for any other type.
void GUIUniversalScreen::EnableTutorialAnimation(Ref<GUIControl> control, bool isEnabled, bool isImmediately) {
    if (!isEnabled)
        return control->Hide({}, isImmediately);

    const bool isSwipe = StatsManager::CommonStats().CurrentControllerType() == ControlType::ParabolicTrajectory;
    const auto loop = [](Ref<Skeleton> skeleton, const std::string& clip) {
        skeleton->SetAnimation(0, clip, true);
        skeleton->Advance(0);
    };
    // The two hand skeletons exclude each other, while the text skeleton serves both and just gets
    // a different clip. Everything is set up before Show, so the control does not come in with the
    // previous hint.
    swipeToStartSkeleton->Owner()->SetActive(isSwipe);
    tapToStartSkeleton->Owner()->SetActive(!isSwipe);
    loop(isSwipe ? swipeToStartSkeleton : tapToStartSkeleton, isSwipe ? swipeIdleAnimationName : tapIdleAnimationName);
    loop(swipeTextSkeleton, isSwipe ? swipeTextAnimationName : tapTextAnimationName);
    control->Show({}, isImmediately);
}

// Plays the opening shine on each call, but creates the lasting effect once and then replays it.
// Both are placed in world space at chestHideEffectTransform, which is also passed as their
// parent.
void GUIUniversalScreen::ShowChestOnUI() {
    ParticleSystemManager& effects = *ParticleSystemManager::Instance();
    const Vector3 position = chestHideEffectTransform->Position();
    effects.PlaySystemOnce(ParticleSystemKeys::GAMESCREEN_CHEST_SHINE_START, position, {}, chestHideEffectTransform,
                           TransformMode::World);
    if (!showChestEffect)
        showChestEffect = effects.CreateSystem(ParticleSystemKeys::GAMESCREEN_CHEST_SHINE, true, position, {},
                                               chestHideEffectTransform, TransformMode::World);
    // Checked again because CreateSystem may have given no effect; the chest itself appears either
    // way.
    if (showChestEffect)
        showChestEffect->Play();
    chestTransform->Owner()->SetActive(true);
}

// The effect is stopped but its reference is kept, so the next ShowChestOnUI can replay it.
// OnEnable calls this before any effect exists, hence the check.
void GUIUniversalScreen::HideChest() {
    chestTransform->Owner()->SetActive(false);
    if (showChestEffect)
        showChestEffect->Stop();
}
