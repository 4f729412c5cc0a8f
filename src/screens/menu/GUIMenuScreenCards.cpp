// The accordion of cards, and the upgrade tutorial on it.

#include "screens/menu/GUIMenuScreen.h"

#include "core/audio/AudioKeys.h"
#include "core/audio/SoundManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "progression/stats/StatsManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/upgrades/UpgradeInfo.h"
#include "progression/upgrades/UpgradeManager.h"
#include "screens/menu/GUIProposalControl.h"
#include "screens/menu/GUIUpgradeControl.h"
#include "ui/layout/GUILayoutCell.h"
#include "ui/layout/GUILayouter.h"

#include <algorithm>

using namespace engine;

namespace {

// Smaller z is nearer the front, so this step lays each upgrade card over the next one to its
// right.
constexpr float UPGRADES_Z_POSITION_DIFFERENCE = 50;
constexpr float UPGRADES_Z_TOUCHBLOCKER = -50; // in front of everything but the upgrade cards

void SetDepth(const Component& component, float z) {
    component.GetTransform()->SetLocalPosition(component.GetTransform()->LocalPosition().WithZ(z));
}

} // namespace

void GUIMenuScreen::ListenToCards() {
    Listen(GUIMovingMenuControl::OnIconButtonClick, [this](Ref<GUIMovingMenuControl> card) {
        // A press on the open card's icon opens the first card instead, so the panel is not left
        // without an open one.
        ProcessClickOnMovingControl(card->IsVisible() ? movingMenuControls.front() : card);
        UpdateLayout();
    });
    Listen(UpgradeManager::OnUpgradeLeveledUp, &GUIMenuScreen::UpgradeManager_OnUpgradeLeveledUp);
    Listen(TutorialManager::OnUpgradeTutorialFinished,
           [this] { EnableUpgradeTutorial(false, UpgradeManager::TutorialUpgradeType()); });
}

// The cards are made on the first call and kept for later ones. They must exist before the
// branches below, which both walk them.
void GUIMenuScreen::InitializeUpgrades() {
    if (movingMenuControls.empty()) {
        CreateCards();
        StackPanel();
    }
    if (TutorialManager::Instance()->IsUpgradeTutorialActive()) {
        EnableUpgradeTutorial(true, UpgradeManager::TutorialUpgradeType());
    } else {
        ControlOfType(MenuScreenControlType::BottomPanelAppearControl).control->Show({this, [this](Ref<GUIControl>) {
                                                                                          RefreshAllUpgrades();
                                                                                      }});
        ShowMarkedUpgrade();
    }
    UpdateLayout();
}

// With three upgrades and the default widths, the upgrade cards get width steps 0, 118 and 236 and
// depths -150, -100 and -50. The offer comes last with step 3 * 118 + 118 = 472 and depth 0,
// behind them all.
void GUIMenuScreen::CreateCards() {
    const std::vector<UpgradeType>& order = UpgradeManager::Instance()->MenuUpgradesOrder();
    const auto count = static_cast<float>(order.size());
    for (float place = 0; const UpgradeType type : order) {
        const Ref<GUIUpgradeControl> card = Instantiate(bottomPanelUpgradeCellTemplate);
        card->SetCurrentUpgradeInfo(type);
        AddCard(card, place * bottomPanelWidthDifference, (place - count) * UPGRADES_Z_POSITION_DIFFERENCE);
        ++place;
    }
    AddCard(Instantiate(bottomPanelProposalCellTemplate),
            count * bottomPanelWidthDifference + additionalBottomPanelWidthDifference, 0);
    bottomPanelParentLayouter->UpdateLayout();
}

void GUIMenuScreen::AddCard(Ref<GUIMovingMenuControl> card, float widthStep, float z) {
    // Read before the card joins the list. An empty upgrade order puts the offer first, and it
    // then starts closed.
    const bool isOpen = movingMenuControls.empty() && card.As<GUIUpgradeControl>();
    card->Initialize(bottomPanelParentCell, shownBottomPanelWidth + widthStep, hiddenBottomPanelWidth + widthStep,
                     isOpen);
    // Initialize resets the local position, so the depth has to be set after it.
    SetDepth(*card, z);
    card->ShowImmediately();
    movingMenuControls.push_back(card);
}

// Puts what belongs in front of the cards there.
void GUIMenuScreen::StackPanel() {
    // The offer counts too: three upgrades and the offer give -200, one step in front of the first
    // card at -150. The mask then lies at -250 and the tutorial controls at -275.
    const float front = -UPGRADES_Z_POSITION_DIFFERENCE * static_cast<float>(movingMenuControls.size());
    bottomPanelTouchBlocker->SetEnabled(false);
    SetDepth(*bottomPanelTouchBlocker, front);
    SetDepth(*bottomPanelTutorialCollider, UPGRADES_Z_TOUCHBLOCKER);
    if (bottomPanelRightMaskTransform)
        SetDepth(*bottomPanelRightMaskTransform, front - UPGRADES_Z_POSITION_DIFFERENCE);

    for (const MenuScreenControlInfo& info : screenControlls) {
        if (info.type == MenuScreenControlType::BottomPanelTutorialControl) {
            SetDepth(*info.control, front - 1.5f * UPGRADES_Z_POSITION_DIFFERENCE);
            info.control->Hide();
        }
    }
    const MenuScreenControlInfo& panel = ControlOfType(MenuScreenControlType::BottomPanelAppearControl);
    panel.control->SetTweensCurve(panel.curve, panel.duration);
}

// Folds the cards before the chosen one and unfolds it and those after it. Of four cards, choosing
// the third folds two and unfolds two, and a card already in its place does not move. The open
// mark is set before that check, so a card that stays put still shows or hides its content.
void GUIMenuScreen::ProcessClickOnMovingControl(Ref<GUIMovingMenuControl> activatedControl) {
    const Callback release{this, [this](Ref<GUIControl> card) { EnableUpgradeTouchBlocker(card, false); }};
    bool isUnfolded = false; // the open card is, and all after it
    for (const Ref<GUIMovingMenuControl>& card : movingMenuControls) {
        isUnfolded = isUnfolded || card == activatedControl;
        card->MarkVisible(card == activatedControl, false);
        if (isUnfolded ? card->IsShown() : card->IsHidden())
            continue;
        // Registered before the move begins, so that a move ending within the call still has an
        // entry for release to remove.
        EnableUpgradeTouchBlocker(card, true);
        if (isUnfolded)
            card->Show(release);
        else
            card->Hide(release);
    }
    // Raised after the loop, when the open marks are final, because the offer card reads its mark
    // in Refresh to decide on its badge.
    OnRefreshUpgateControlls.Raise();
}

// Erasing first keeps a sender in the list at most once, so one release is enough. With two cards
// moving, the first release leaves one sender and the blocker stays on; the second turns it off.
void GUIMenuScreen::EnableUpgradeTouchBlocker(Ref<Component> sender, bool isEnable) {
    std::erase(enableUpgradeTouchBlockerSenders, sender);
    if (isEnable)
        enableUpgradeTouchBlockerSenders.push_back(sender);
    const bool isMoving = !enableUpgradeTouchBlockerSenders.empty();
    if (isMoving && !bottomPanelTouchBlocker->IsEnabled())
        SoundManager::Instance()->PlaySound(AudioKeys::ROLLING_1);
    bottomPanelTouchBlocker->SetEnabled(isMoving);
}

void GUIMenuScreen::RefreshAllUpgrades() {
    for (const Ref<GUIMovingMenuControl>& card : movingMenuControls)
        card->Refresh();
}

// Opens the card that the player must buy, or else the one with a free offer.
void GUIMenuScreen::ShowMarkedUpgrade() {
    // Of several free offers the last in panel order wins, and the needed card goes before them.
    Ref<GUIUpgradeControl> needed;
    Ref<GUIUpgradeControl> social;
    for (const Ref<GUIMovingMenuControl>& card : movingMenuControls) {
        const Ref<GUIUpgradeControl> upgrade = card.As<GUIUpgradeControl>();
        if (upgrade && upgrade->CurrentUpgradeInfo()->Type() == neededToBuyUpgradeType)
            needed = upgrade;
        if (upgrade && upgrade->IsSocialUpgradeAvailable())
            social = upgrade;
    }
    if (needed || social)
        ProcessClickOnMovingControl(needed ? needed : social);
    if (needed)
        EnableUpgradeTutorial(true, neededToBuyUpgradeType);
}

// A control already shown or hidden as wanted is left alone. Turning the tutorial off does not
// hide the panel itself.
void GUIMenuScreen::EnableUpgradeTutorial(bool isEnabled, UpgradeType tutorialUpgradeType) {
    const auto setShown = [isEnabled](GUIControl& control) {
        if (isEnabled && !control.IsShown())
            control.Show();
        else if (!isEnabled && !control.IsHidden())
            control.Hide();
    };
    bottomPanelTutorialCollider->SetEnabled(isEnabled);
    setShown(*tutorialFadeControl);
    for (const MenuScreenControlInfo& info : screenControlls)
        if (info.type == MenuScreenControlType::BottomPanelTutorialControl)
            setShown(*info.control);

    const Ref<GUIControl> panel = ControlOfType(MenuScreenControlType::BottomPanelAppearControl).control;
    if (isEnabled && !panel->IsShown())
        panel->ShowImmediately();
    for (const Ref<GUIMovingMenuControl>& card : movingMenuControls)
        if (const Ref<GUIUpgradeControl> upgrade = card.As<GUIUpgradeControl>())
            upgrade->EnableTutorialMode(isEnabled, tutorialUpgradeType);
    RefreshAllUpgrades();
}

void GUIMenuScreen::UpgradeManager_OnUpgradeLeveledUp(UpgradeType) {
    if (neededToBuyUpgradeType == UpgradeType::None)
        return;
    // The old type goes to the call while the field is cleared, so the next level-up returns
    // above. The failure count starts again with it.
    EnableUpgradeTutorial(false, std::exchange(neededToBuyUpgradeType, UpgradeType::None));
    StatsManager::GameStats().FailedAttemptsCount = 0;
}
