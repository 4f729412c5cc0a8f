/*
 * Runs the main menu: it ties buttons, cards, badges and popups to the managers behind them and
 * plays the controls in and out. OnEnable sets the resting state and subscribes to events. Show
 * brings badges, icon and upgrades up to date unless the map is open, and Hide lets the main
 * control leave before the base class hides the screen. Flags carry state from one event to the
 * next, such as isMapShowing for the map and shouldQuitApp for the first of two back presses.
 * Controls and toggle clips are looked up by type in tables filled from data.
 */
#include "screens/menu/GUIMenuScreen.h"

#include "core/scheduling/Scheduler.h"
#include "core/text/LocalisationManager.h"
#include "core/text/LocalizationKeys.h"
#include "core/tweens/TransformTweens.h"
#include "core/utility/ArrayExtention.h"
#include "engine/assets/ContentCheck.h"
#include "engine/host/Application.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/RigCheck.h"
#include "engine/skeleton/Skeleton.h"
#include "level/LevelManager.h"
#include "platform/ads/AdvertisingManager.h"
#include "platform/analytics/AnalyticsKeys.h"
#include "platform/bridge/NxActivity.h"
#include "progression/bats/BitManager.h"
#include "progression/bats/BitNotificationController.h"
#include "progression/missions/MissionsManager.h"
#include "progression/rewards/BonusManager.h"
#include "progression/rewards/EggManager.h"
#include "progression/stats/StatsManager.h"
#include "progression/tournament/DailyTournamentManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/upgrades/UpgradeManager.h"
#include "screens/menu/GUIProposalControl.h"
#include "screens/menu/GUIUpgradeControl.h"
#include "screens/popups/GUIDailyMissionsPopup.h"
#include "screens/rewards/GUIMapPopup.h"
#include "ui/input/spxUIItem.h"
#include "ui/layout/GUILayoutCell.h"
#include "ui/layout/GUILayouter.h"
#include "ui/overlay/GUIUniversalScreen.h"
#include "ui/popups/GUIPopup.h"
#include "ui/popups/GUIPopupManager.h"
#include "ui/screens/GUIScreenManager.h"
#include "ui/sprites/spxSprite.h"

using namespace engine;

namespace {

constexpr float TIME_FOR_CLOSE_WITH_DOUBLE_BACK_PRESS_ANDROID = 2; // seconds

void OpenPopup(GUIPopupType type) {
    GUIPopupManager::Instance()->ShowPopup(type);
}

// Unless it is open or waiting already.
void OpenPopupOnce(GUIPopupType type) {
    GUIPopupManager::Instance()->ShowPopup(type, {}, false, /*isDuplicationAllowed*/ false);
}

bool IsOpen(GUIPopupType type) {
    return GUIPopupManager::Instance()->IsPopupActive(type);
}

} // namespace

void GUIMenuScreen::MenuScreenControlInfo::Describe(Fields<MenuScreenControlInfo>& fields) {
    fields.Add("type", &MenuScreenControlInfo::type);
    fields.Add("control", &MenuScreenControlInfo::control).Required();
    fields.Add("curve", &MenuScreenControlInfo::curve);
    fields.Add("duration", &MenuScreenControlInfo::duration);
}

void GUIMenuScreen::ToggleAnimationSettings::Describe(Fields<ToggleAnimationSettings>& fields) {
    fields.Add("animationType", &ToggleAnimationSettings::animationType);
    fields.Add("animationName", &ToggleAnimationSettings::animationName);
}

void GUIMenuScreen::Describe(Fields<GUIMenuScreen>& fields) {
    using Self = GUIMenuScreen;
    fields.Base<GUIScreen>();
    fields.Add("rootLayouter", &Self::rootLayouter).Required();
    fields.Add("bottomPanelUpgradeCellTemplate", &Self::bottomPanelUpgradeCellTemplate).Required();
    fields.Add("bottomPanelProposalCellTemplate", &Self::bottomPanelProposalCellTemplate).Required();
    fields.Add("bottomPanelParentCell", &Self::bottomPanelParentCell).Required();
    fields.Add("bottomPanelParentLayouter", &Self::bottomPanelParentLayouter).Required();
    fields.Add("bottomPanelTouchBlocker", &Self::bottomPanelTouchBlocker).Required();
    fields.Add("bottomPanelTutorialCollider", &Self::bottomPanelTutorialCollider).Required();
    fields.Add("tutorialFadeControl", &Self::tutorialFadeControl).Required();
    fields.Add("bottomPanelRightMaskTransform", &Self::bottomPanelRightMaskTransform);
    fields.Add("shownBottomPanelWidth", &Self::shownBottomPanelWidth);
    fields.Add("hiddenBottomPanelWidth", &Self::hiddenBottomPanelWidth);
    fields.Add("bottomPanelWidthDifference", &Self::bottomPanelWidthDifference);
    fields.Add("additionalBottomPanelWidthDifference", &Self::additionalBottomPanelWidthDifference);
    fields.Add("homeButton", &Self::homeButton).Required();
    fields.Add("toggleButton", &Self::toggleButton).Required();
    fields.Add("dailyMissionButton", &Self::dailyMissionButton).Required();
    fields.Add("mapButton", &Self::mapButton).Required();
    fields.Add("tournamentButton", &Self::tournamentButton).Required();
    fields.Add("bitsChoosingPopupButton", &Self::bitsChoosingPopupButton).Required();
    fields.Add("toggleButtonRotation", &Self::toggleButtonRotation).Required();
    fields.Add("toggleSkeletonAnimation", &Self::toggleSkeletonAnimation).Required();
    fields.Add("toggleAnimationSettings", &Self::toggleAnimationSettings).Required();
    fields.Add("toggleIconNotification", &Self::toggleIconNotification).Required();
    fields.Add("dailyMissionNotification", &Self::dailyMissionNotification).Required();
    fields.Add("sceneobjectsDisabledOnTutorial", &Self::sceneobjectsDisabledOnTutorial);
    fields.Add("bitsChoosingSceneObjects", &Self::bitsChoosingSceneObjects);
    fields.Add("bitsButtonIconSprite", &Self::bitsButtonIconSprite).Required();
    fields.Add("bitsButtonNotification", &Self::bitsButtonNotification).Required();
    fields.Add("bitsButtonAnimatedIcon", &Self::bitsButtonAnimatedIcon).Required();
    fields.Add("idleBitAnimationName", &Self::idleBitAnimationName).Required();
    fields.Add("colorBitAnimationName", &Self::colorBitAnimationName).Required();
    fields.Add("screenControlls", &Self::screenControlls).Required();
    fields.Add("hidingByMapControllsTypes", &Self::hidingByMapControllsTypes);
}

void GUIMenuScreen::Validate(ContentCheck& check) const {
    GUIScreen::Validate(check);
    check.Require(shownBottomPanelWidth > hiddenBottomPanelWidth, "an open card must be wider than a folded one");
    // Show and Hide fetch these two through ControlOfType, which throws when an entry is missing,
    // so the gap is reported here first.
    for (const auto type : {MenuScreenControlType::ShowHideControl, MenuScreenControlType::BottomPanelAppearControl})
        check.Require(ArrayExtention::FindBy(screenControlls, &MenuScreenControlInfo::type, type),
                      "it needs a " + EnumName(type));
    // ShowToggleButton asks for every type but None. The lookup itself throws if a type has no
    // entry in the settings; the check covers an entry that names a clip the skeleton lacks.
    for (const ToggleButtonAnimationType type : EnumValues<ToggleButtonAnimationType>())
        if (type != ToggleButtonAnimationType::None)
            check.Require(toggleSkeletonAnimation->FindClip(ToggleAnimationByType(type)),
                          "the toggle has no clip for " + EnumName(type));
    for (const std::string& clip : {idleBitAnimationName, colorBitAnimationName})
        RigCheck::RequireClip(check, bitsButtonAnimatedIcon, clip);
}

void GUIMenuScreen::OnEnable() {
    GUIScreen::OnEnable();
    // The state of the tutorial is read at enabling, and these objects stay off as long as the hit
    // tutorial is unfinished.
    for (const Ref<SceneObject>& object : sceneobjectsDisabledOnTutorial)
        object->SetActive(TutorialManager::Instance()->IsHitTutorialFinished());
    // The toggle starts folded with no animation, which also leaves it open to taps from the
    // start.
    ShowToggleButton(false, true);

    Listen(GUIMapPopup::OnMapNeedToShow, &GUIMenuScreen::GUIMapPopup_OnMapNeedToShow);
    Listen(GUIUniversalScreen::OnMainButtonInteract, [](auto interaction, const auto&, GUIScreenType) {
        const Ref<LevelManager> level = LevelManager::Instance();
        // The shot begins on touch down, not on release, and only when the level agrees that play
        // may start.
        if (interaction == GUIUniversalScreen::MainButtonInteractType::TouchDown && level->IsAllowedToStartPlaying())
            level->StartPlayerPlaying(true);
    });
    Listen(LevelManager::OnLevelStateChanged, [](LevelState, LevelState state) {
        // Coming back to the main menu with a waiting egg that is ready leads straight on to the
        // home screen.
        if (state == LevelState::MainMenu && EggManager::Instance()->IsWaitingEggReady())
            ShowHomeScreen();
    });
    ListenToButtons();
    ListenToCards();
    ListenForBadges();
    ListenToOfferwall();
}

void GUIMenuScreen::ListenToButtons() {
    Listen(dailyMissionButton->OnClick, [] { OpenPopup(GUIPopupType::DailyMissionsPopup); });
    Listen(mapButton->OnClick, [] { OpenPopup(GUIPopupType::MapPopup); });
    Listen(tournamentButton->OnClick, [this] {
        // The result passed to the callback is ignored, so the popup opens whichever way the entry
        // went. Several taps may each bring a callback, and OpenPopupOnce keeps them from stacking
        // popups.
        DailyTournamentManager::Instance()->EnterTournament(
            {this, [](bool) { OpenPopupOnce(GUIPopupType::DailyTournamentPopup); }});
    });
    Listen(bitsChoosingPopupButton->OnClick, [] { OpenPopup(GUIPopupType::BitsChoosingPopup); });
    Listen(homeButton->OnClick, [] {
        AnalyticsStatistics::SendGameEvent(AnalyticsKeys::ENTER_HOME_FROM_MENU);
        ShowHomeScreen();
    });
    Listen(toggleButton->OnClick, [this] {
        // Taps are dropped while a change is under way; otherwise a quick second tap would turn
        // the toggle back halfway.
        if (!isActiveAnimationToggleButton)
            ShowToggleButton(!isShowedToggleButton, false);
    });
    // The button shows the current bat, so it must follow each change and not only the next Show.
    Listen(BitManager::OnBitChanged, &GUIMenuScreen::RefreshBitsButtonIcon);
}

void GUIMenuScreen::ListenForBadges() {
    // GUIPopup::OnShow and OnHide carry the popup as their argument, hence the check of its type
    // before anything is done.
    Listen(GUIPopup::OnShow, [this](Ref<GUIPopup> popup) {
        if (popup->PopupType() != GUIPopupType::BitsChoosingPopup)
            return;
        // Opening the bat list counts as having seen the news: the badge goes off, and the
        // controller saves what was notified.
        RefreshBitsButtonNotification(false);
        BitManager::Instance()->BitNotificationControllerInstance()->SaveLastNotificationInfo();
    });
    Listen(GUIPopup::OnHide, [](Ref<GUIPopup> popup) {
        if (popup->PopupType() == GUIPopupType::BitsChoosingPopup)
            BitManager::Instance()->BitNotificationControllerInstance()->ClearLastScrollItemsNotification();
    });
    Listen(CommonStatistics::OnCoinsChanged, [this](float, bool isAdded) {
        // Only a gain can put something new within reach, so spending is skipped. With the bat
        // list open the player is already looking at it, and the badge stays as it is.
        if (isAdded && !IsOpen(GUIPopupType::BitsChoosingPopup))
            RefreshBitsButtonNotification(true);
    });

    Listen(GUIDailyMissionsPopup::OnNotificationStateChanged, &GUIMenuScreen::RefreshDailyMissionNotifiation);
    Listen(MissionsManager::OnMissionReached, [this](const auto&) { RefreshDailyMissionNotifiation(); });
    Listen(MissionsManager::OnMissionsGenerated, [this] {
        // Missions generated while their popup is open need no badge, so the flag is cleared at
        // once. Otherwise the badge is worked out again and can light up.
        if (IsOpen(GUIPopupType::DailyMissionsPopup))
            MissionsManager::Instance()->IsNewMissionsNotificationNeeded.Set(false);
        else
            RefreshDailyMissionNotifiation();
    });
}

void GUIMenuScreen::ListenToOfferwall() {
    // The balance is asked for only after a successful start of the offerwall.
    Listen(AdvertisingManager::OnOfferwallInitialized, [](bool isSuccess) {
        if (isSuccess)
            AdvertisingManager::Instance()->GetOfferwallCurrencyBalance();
    });
    Listen(AdvertisingManager::OnOfferwallRewardReady, [](int reward) {
        // The amount is stored before the popup is requested, so it is in place by the time the
        // popup opens.
        StatsManager::CommonStats().OfferwallRewardCoinsCount.Set(reward);
        OpenPopupOnce(GUIPopupType::OfferwallReward);
    });
}

void GUIMenuScreen::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    // While the map is open it keeps some controls hidden, and showing them here would bring them
    // up over it. They come back through GUIMapPopup_OnMapNeedToShow. The base Show at the end
    // runs in both cases.
    if (!isMapShowing) {
        ControlOfType(MenuScreenControlType::ShowHideControl).control->Show();
        // During the upgrade tutorial the wanted upgrade is dropped when it can't be bought. This
        // is settled before InitializeUpgrades runs.
        if (LevelManager::Instance()->ShouldShowUpgradeTutorial() &&
            !UpgradeManager::Instance()->CanBuyVelocityUpgrade(neededToBuyUpgradeType))
            neededToBuyUpgradeType = UpgradeType::None;
        InitializeUpgrades();
        RefreshBitsButtonIcon();
        if (BonusManager::Instance()->BonusRewardCount() > 0)
            OpenPopupOnce(GUIPopupType::BonusReward);
        for (const Ref<SceneObject>& object : bitsChoosingSceneObjects)
            object->SetActive(true);
        RefreshDailyMissionNotifiation();
        RefreshBitsButtonNotification(true);
    }
    // The flag is cleared before the popup is requested, so the bat list opens once for a new club
    // and not on every later Show. This stands outside the map check above, so it works with the
    // map open as well.
    if (const Ref<BitManager> bats = BitManager::Instance(); bats->IsNewClubOpenedByMap()) {
        bats->SetIsNewClubOpenedByMap(false);
        OpenPopup(GUIPopupType::BitsChoosingPopup);
    }
    GUIScreen::Show(std::move(onFinished), immediately, delay, callInvokes);
}

void GUIMenuScreen::Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    // This also cancels the delayed call that would clear shouldQuitApp, so the next line clears
    // it by hand. Without that, a single back press on the next visit could quit the game.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    shouldQuitApp = false;
    const Ref<GUIControl> panel = ControlOfType(MenuScreenControlType::BottomPanelAppearControl).control;
    // The bottom panel may be hidden already, for instance when it was never opened, and then it
    // is left alone.
    if (!panel->IsHidden())
        panel->Hide();
    // The base Hide waits for the end of this control's own hiding, so onFinished and delay count
    // from that moment. The lambda copies the arguments because it runs after this method has
    // returned.
    ControlOfType(MenuScreenControlType::ShowHideControl).control->Hide({this, [=, this](Ref<GUIControl>) {
                                                                             GUIScreen::Hide(onFinished, immediately,
                                                                                             delay, callInvokes);
                                                                         }});
}

void GUIMenuScreen::ApplyBackAction() {
    OpenPopup(GUIPopupType::Settings);
}

void GUIMenuScreen::TouchManager_AndroidEscapeEvent() {
    // A press does nothing while a popup is showing or the menu is leaving, so it can't arm the
    // exit by accident.
    if (GUIPopupManager::Instance()->IsAnyPopupShowing() ||
        ControlOfType(MenuScreenControlType::ShowHideControl).control->HasBegunToHide())
        return;
    // The first press finds false, sets the flag and goes on to the toast; the second finds true
    // and quits. Presses at 0 and 1.5 seconds quit, while presses at 0 and 2.5 seconds only show
    // the toast twice, as the delayed call has cleared the flag at 2.
    if (std::exchange(shouldQuitApp, true))
        return Application::Quit();
    NxActivity::ShowToast(LocalisationManager::LocalizedStringOrSource(LocalizationKeys::TOAST_EXIT));
    Scheduler::Instance()->CallMethodWithDelay(
        this, [this] { shouldQuitApp = false; }, TIME_FOR_CLOSE_WITH_DOUBLE_BACK_PRESS_ANDROID);
}

void GUIMenuScreen::UpdateLayout() {
    rootLayouter->UpdateLayout();
}

// Callers use the result without a check, so a missing type throws instead of giving null. The
// reference points into screenControlls and lasts only as long as that list is unchanged.
const GUIMenuScreen::MenuScreenControlInfo& GUIMenuScreen::ControlOfType(MenuScreenControlType type) const {
    if (const auto* info = ArrayExtention::FindBy(screenControlls, &MenuScreenControlInfo::type, type))
        return *info;
    throw std::logic_error("The menu has no " + EnumName(type));
}

// The factor is set on every tween of the control and for both directions, and it replaces the
// former one, so repeated calls don't add up.
void GUIMenuScreen::SetControllsDurationScale(GUIControl& control, float scale) {
    for (TweenData& entry : control.TweensData())
        entry.showDurationScale = entry.hideDurationScale = scale;
}

void GUIMenuScreen::ShowHomeScreen() {
    GUIScreenManager::Instance()->HideCurrentAndShow(GUIScreenType::Home, {}, /*isNeedSwitchPlane*/ true,
                                                     /*isNeedDestroyScreen*/ true, /*isHideBeforeSwitchPlane*/ true,
                                                     /*isNeedToEnqueue*/ true);
}

void GUIMenuScreen::GUIMapPopup_OnMapNeedToShow(bool isNeedToShowMap) {
    // A duration factor: a tween of 1 second takes 0.7.
    constexpr float QUICKER = 0.7f;
    isMapShowing = isNeedToShowMap;
    for (const MenuScreenControlInfo& info : screenControlls) {
        // Controls whose type is not listed in the data stay in place when the map opens.
        if (!ArrayExtention::ArrayContains(hidingByMapControllsTypes, info.type))
            continue;
        if (isMapShowing) {
            // The factor must be set before Hide for the quicker pace to apply to it.
            SetControllsDurationScale(*info.control, QUICKER);
            info.control->Hide();
        } else {
            // Show is called with the factor left from hiding, and the normal pace is restored
            // after it for later tweens.
            info.control->Show();
            SetControllsDurationScale(*info.control, 1);
        }
    }
}

// The rotation's end state stands for shown and its begin state for hidden. Comparing the two
// arguments picks the state to jump to: shown at once and hiding with animation both take the end
// state, hidden at once and showing with animation both take the begin state. An animated change
// then turns to the opposite state further down.
void GUIMenuScreen::ShowToggleButton(bool isShowed, bool isImmediatelly) {
    using enum ToggleButtonAnimationType;
    isShowedToggleButton = isShowed;
    // Set only for an animated change, as that branch alone schedules the call that clears it.
    isActiveAnimationToggleButton = !isImmediatelly;
    const std::string& restingClip = ToggleAnimationByType(isShowed ? Showed : Hided);
    // An animated change first jumps to the state that it leaves.
    if (isShowed == isImmediatelly)
        toggleButtonRotation->SetEndStateImmediately();
    else
        toggleButtonRotation->SetBeginStateImmediately();

    if (isImmediatelly) {
        toggleSkeletonAnimation->SetAnimation(0, restingClip, false);
    } else {
        // The change plays once, and the resting clip queued behind it then loops. The returned
        // entry is kept because its clip gives the length for the delay below.
        const auto change = toggleSkeletonAnimation->SetAnimation(
            0, ToggleAnimationByType(isShowed ? StartShowing : StartHiding), false);
        toggleSkeletonAnimation->AddAnimation(0, restingClip, true);
        // Taps are accepted again after half of the clip: one of 0.6 seconds blocks them for 0.3.
        Scheduler::Instance()->CallMethodWithDelay(
            this, [this] { isActiveAnimationToggleButton = false; }, change->clip->Duration() / 2);
        if (isShowed)
            toggleButtonRotation->SetEndState();
        else
            toggleButtonRotation->SetBeginState();
    }
    // No time is added, so the clip just set is taken from its first frame.
    toggleSkeletonAnimation->Advance(0);
}

// Gives a reference into the settings, so no string is copied, and throws for a type that has no
// entry. Validate walks through the same lookup for every type in use.
const std::string& GUIMenuScreen::ToggleAnimationByType(ToggleButtonAnimationType type) const {
    if (const auto* settings =
            ArrayExtention::FindBy(toggleAnimationSettings, &ToggleAnimationSettings::animationType, type))
        return settings->animationName;
    throw std::logic_error("The toggle has no animation for " + EnumName(type));
}

void GUIMenuScreen::RefreshDailyMissionNotifiation() {
    const Ref<MissionsManager> missions = MissionsManager::Instance();
    // There is news when at least one mission is reached or when new missions have not been seen
    // yet. The toggle's badge repeats the mission button's, so both always change together.
    const bool hasNews = missions->MissionsCountWithProgress(MissionProgressType::Reached) > 0 ||
                         missions->IsNewMissionsNotificationNeeded();
    dailyMissionNotification->SetActive(hasNews);
    toggleIconNotification->SetActive(hasNews);
}

void GUIMenuScreen::RefreshBitsButtonNotification(bool isNeedRecalculate) {
    // With false the controller isn't asked at all and the badge simply goes off. With true the
    // controller decides, so the badge may go either way.
    bitsButtonNotification->SetActive(
        isNeedRecalculate && BitManager::Instance()->BitNotificationControllerInstance()->IsNeedShowBitNotification());
}

void GUIMenuScreen::RefreshBitsButtonIcon() {
    const BitType bat = BitManager::Instance()->CurrentBitType();
    const bool isAnimated = bat == BitType::Chameleon;
    const std::string spriteName = BitManager::Instance()->GUIButtonSpriteNameByType(bat);
    // A bat without a sprite name keeps the former icon on the button. The chameleon is let
    // through because it is drawn by the skeleton and needs no sprite.
    if (!isAnimated && spriteName.empty())
        return;
    // Exactly one of the two icons is active, so a change from the chameleon to another bat also
    // removes the animated one.
    bitsButtonIconSprite->Owner()->SetActive(!isAnimated);
    bitsButtonAnimatedIcon->Owner()->SetActive(isAnimated);
    if (isAnimated) {
        bitsButtonAnimatedIcon->SetAnimation(0, idleBitAnimationName, true);
        // The colour clip runs on a track of its own, so it plays along with the idle clip on
        // track 0 instead of replacing it.
        bitsButtonAnimatedIcon->SetAnimation(1, colorBitAnimationName, true);
    } else {
        bitsButtonIconSprite->SetSprite(spriteName);
    }
}
