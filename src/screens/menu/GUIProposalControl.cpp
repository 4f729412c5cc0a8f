/*
 * Fills the accordion's offer card with the offer that ProposalManager currently names. The type
 * is not stored here but asked for anew, so a change shows as soon as InitializeProposals runs: at
 * set-up, on a refresh, on return from the background and after the daily gift or roulette screen
 * hides. Between those, the free chest's events update just the button, its countdown and the
 * badge. The card has to be open before its main button does its job; until then a press opens it.
 */
#include "screens/menu/GUIProposalControl.h"

#include "core/audio/AudioKeys.h"
#include "core/audio/SoundManager.h"
#include "core/effects/ParticleSystemHandler.h"
#include "core/effects/ParticleSystemKeys.h"
#include "core/effects/ParticleSystemManager.h"
#include "core/shell/GameManager.h"
#include "core/text/LocalizationKeys.h"
#include "core/text/TimeSpanExtension.h"
#include "core/utility/ArrayExtention.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Skeleton.h"
#include "progression/offers/ProposalManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "ui/GUIManager.h"
#include "ui/input/spxUIItem.h"
#include "ui/layout/GUILayouter.h"
#include "ui/screens/GUIScreen.h"
#include "ui/screens/GUIScreenManager.h"
#include "ui/sprites/spxSlicedSprite.h"
#include "ui/text/spxTextMesh.h"

using namespace engine;

namespace {

// False for the other offers, so a running chest countdown does not block their button.
bool IsWaitingForChest() {
    return GUIProposalControl::CurrentMenuProposalType() == MenuScreenProposalType::FreeChest &&
           !ProposalManager::Instance()->IsFreeChestAvailable();
}

} // namespace

void GUIProposalControl::GUIProposalInfo::Describe(Fields<GUIProposalInfo>& fields) {
    fields.Add("proposalType", &GUIProposalInfo::proposalType);
    fields.Add("backColor", &GUIProposalInfo::backColor);
    fields.Add("iconName", &GUIProposalInfo::iconName).Required();
    fields.Add("descriptionTopLabel", &GUIProposalInfo::descriptionTopLabel).Names("text");
    fields.Add("descriptionBottomLabel", &GUIProposalInfo::descriptionBottomLabel).Names("text");
    fields.Add("buttonLabel", &GUIProposalInfo::buttonLabel).Names("text");
    fields.Add("activeAnimation", &GUIProposalInfo::activeAnimation);
}

void GUIProposalControl::AnimationAndFX::Describe(Fields<AnimationAndFX>& fields) {
    fields.Add("skeletonAnimation", &AnimationAndFX::skeletonAnimation).Required();
    fields.Add("isWithEffect", &AnimationAndFX::isWithEffect);
    fields.Add("effectTransform", &AnimationAndFX::effectTransform);
    fields.Add("effectKey", &AnimationAndFX::effectKey).Names("effects");
}

// The effect is made on the first call even if that call switches the animation off, and is then
// stopped. If none could be made, the next call tries again.
void GUIProposalControl::AnimationAndFX::SetActive(bool isActive) {
    skeletonAnimation->Owner()->SetActive(isActive);
    if (isWithEffect && !effectHandler)
        effectHandler = ParticleSystemManager::Instance()->CreateSystem(effectKey, true, {}, {}, effectTransform,
                                                                        TransformMode::Local, true);
    if (effectHandler && isActive)
        effectHandler->Play();
    else if (effectHandler)
        effectHandler->Stop();
}

void GUIProposalControl::Describe(Fields<GUIProposalControl>& fields) {
    using Self = GUIProposalControl;
    fields.Base<GUIMovingMenuControl>();
    fields.Add("proposalInfos", &Self::proposalInfos).Required();
    fields.Add("proposalAnimations", &Self::proposalAnimations);
    fields.Add("backSprite", &Self::backSprite).Required();
    fields.Add("proposalButton", &Self::proposalButton).Required();
    fields.Add("descriptionTopLabel", &Self::descriptionTopLabel).Required();
    fields.Add("descriptionBottomLabel", &Self::descriptionBottomLabel).Required();
    fields.Add("buttonLabel", &Self::buttonLabel).Required();
    fields.Add("buttonTopLabel", &Self::buttonTopLabel).Required();
    fields.Add("buttonBottomLabel", &Self::buttonBottomLabel).Required();
    fields.Add("animationEffectParentTransform", &Self::animationEffectParentTransform).Required();
    fields.Add("notificationLayouter", &Self::notificationLayouter);
}

// Static, so that GUIDailyGiftProposal opens the screen in the same way without having a card.
void GUIProposalControl::ShowDailyGiftScreen() {
    GUIScreenManager::Instance()->HideCurrentAndShow(GUIScreenType::DailyGift, {}, /*isNeedSwitchPlane*/ true,
                                                     /*isNeedDestroyScreen*/ false, /*isHideBeforeSwitchPlane*/ true,
                                                     /*isNeedToEnqueue*/ true);
}

MenuScreenProposalType GUIProposalControl::CurrentMenuProposalType() {
    return ProposalManager::Instance()->MenuProposalType();
}

void GUIProposalControl::OnEnable() {
    GUIMovingMenuControl::OnEnable();
    Listen(proposalButton->OnClick, &GUIProposalControl::MainButton_OnClick);
    Listen(ProposalManager::OnFreeChestStateChange, &GUIProposalControl::ProposalManager_OnFreeChestStateChange);
    Listen(ProposalManager::OnFreeChestTimerTimeChange, &GUIProposalControl::UpdateTime);
    // The offer or the countdown may have moved on while the game was in the background, so the
    // card is filled again on return.
    Listen(GameManager::OnGameSuspend, [this](bool isEnteredBackground, TimeSpan) {
        if (!isEnteredBackground)
            InitializeProposals();
    });
    // The event is shared by all screens, hence the check for the two after which the offer is
    // read again.
    Listen(GUIScreen::OnHide, [this](Ref<GUIScreen> screen) {
        if (screen->ScreenType() == GUIScreenType::DailyGift || screen->ScreenType() == GUIScreenType::Roulette)
            InitializeProposals();
    });
}

void GUIProposalControl::Initialize(Ref<GUILayoutCell> parentCell, float showSize, float hideSize, bool isOpen) {
    GUIMovingMenuControl::Initialize(parentCell, showSize, hideSize, isOpen);
    for (const AnimationAndFX& animation : proposalAnimations) {
        const Ref<Transform> transform = animation.skeletonAnimation->GetTransform();
        // Scales the position in place, so Initialize must run once per card: with a multiplier of
        // 2, an x of 10 becomes 20, and a second run would make it 40.
        transform->SetLocalPosition(transform->LocalPosition() * GUIManager::GUIMultiplier());
    }
    proposalEffectHandler =
        ParticleSystemManager::Instance()->CreateSystem(ParticleSystemKeys::MENU_SCREEN_PROPOSALS, true, {}, {},
                                                        animationEffectParentTransform, TransformMode::Local, true);
    if (proposalEffectHandler)
        proposalEffectHandler->Play();
    // InitializeProposals returns before it reaches the badge when there is no offer, so the badge
    // is put away first.
    ShowBadge(false);
    InitializeProposals();
}

void GUIProposalControl::Refresh() {
    InitializeProposals();
    GUIMovingMenuControl::Refresh();
}

// Without an offer the card keeps what it last showed. A type that has no entry in proposalInfos
// turns the animations off and leaves the texts, colour and icon alone, but the button and badge
// are still updated.
void GUIProposalControl::InitializeProposals() {
    const MenuScreenProposalType type = CurrentMenuProposalType();
    if (type == MenuScreenProposalType::None)
        return;
    const GUIProposalInfo* info = ArrayExtention::FindBy(proposalInfos, &GUIProposalInfo::proposalType, type);
    for (AnimationAndFX& animation : proposalAnimations)
        animation.SetActive(info && animation.skeletonAnimation == info->activeAnimation);
    if (info) {
        backSprite->SetColor(info->backColor);
        descriptionTopLabel->SetText(info->descriptionTopLabel);
        descriptionBottomLabel->SetText(info->descriptionBottomLabel);
        buttonLabel->SetText(info->buttonLabel);
        iconSprite->SetSprite(info->iconName);
    }
    // The offer cannot be taken during the upgrade tutorial, so its button is gone until a later
    // call finds the tutorial over.
    proposalButton->Owner()->SetActive(!TutorialManager::Instance()->IsUpgradeTutorialActive());
    UpdateMainButton();
    // The badge calls the player to a closed card that has something to give, so neither the open
    // card nor a chest still counting down gets one here.
    ShowBadge(!IsVisible() && !IsWaitingForChest());
}

// The single label is put back first. UpdateTime then swaps in the two countdown labels if the
// chest is being waited for, and otherwise returns at once, leaving the single label in place.
void GUIProposalControl::UpdateMainButton() {
    proposalButton->SetEnabled(!IsWaitingForChest());
    EnableMainButtonLabels(true);
    UpdateTime(ProposalManager::Instance()->FreeChestTimeLeft());
}

void GUIProposalControl::UpdateTime(int time) {
    // Timer events also arrive while another offer is on the card, and must not replace its label.
    if (!IsWaitingForChest())
        return;
    EnableMainButtonLabels(false);
    buttonTopLabel->SetText(LocalizationKeys::FREE_CHEST_LOCKED);
    buttonBottomLabel->SetText(TimeSpanExtension::ToHHMMSS(TimeSpan::FromSeconds(time)));
}

// The single label and the countdown pair exclude each other. Switching them changes what takes up
// room, so the card is laid out again.
void GUIProposalControl::EnableMainButtonLabels(bool isOnlyLabelActive) {
    buttonLabel->Owner()->SetActive(isOnlyLabelActive);
    buttonTopLabel->Owner()->SetActive(!isOnlyLabelActive);
    buttonBottomLabel->Owner()->SetActive(!isOnlyLabelActive);
    rootLayouter->UpdateLayout();
}

void GUIProposalControl::ShowBadge(bool isShown) {
    if (notificationLayouter)
        notificationLayouter->Owner()->SetActive(isShown);
}

void GUIProposalControl::IconButton_OnClick() {
    if (IsWaitingForChest())
        ShowBadge(false);
    // Stored before the base raises the click, which makes the menu switch cards and refresh this
    // one.
    ProposalManager::Instance()->LastMenuProposalType.Set(CurrentMenuProposalType());
    GUIMovingMenuControl::IconButton_OnClick();
}

void GUIProposalControl::MainButton_OnClick() {
    // On a folded card the press is used up by opening it: no sound is played and no offer starts.
    if (OpenIfFolded())
        return;
    SoundManager::Instance()->PlaySound(AudioKeys::BUTTON_CLICK_3);
    if (CurrentMenuProposalType() == MenuScreenProposalType::DailyGift)
        ShowDailyGiftScreen();
    else if (CurrentMenuProposalType() == MenuScreenProposalType::FreeChest)
        OnFreeChestClicked.Raise();
}

void GUIProposalControl::ProposalManager_OnFreeChestStateChange(bool isActive) {
    // Done for both states, since a chest that has become unavailable needs its countdown and one
    // that is ready needs its button back.
    UpdateMainButton();
    if (!isActive || !notificationLayouter)
        return;
    ShowBadge(true);
    // Forgets the offer stored by the last icon press. This is reached only when the chest is
    // ready and the card has a badge.
    ProposalManager::Instance()->LastMenuProposalType.Set(MenuScreenProposalType::None);
}
