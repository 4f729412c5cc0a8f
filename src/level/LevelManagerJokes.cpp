/*
 * Decides when the bear and the penguin may play their idle jokes and picks which one plays.
 * Events from the characters, popups and screens set two flags: whether jokes are allowed, and
 * whether the last animation is over. TryStartJoke takes the frame time, counts while both flags
 * hold and starts a joke once the pause is long enough. A started joke clears the second flag
 * until a character reports its end, so that jokes don't overlap.
 */
#include "level/LevelManager.h"

#include "core/random/Weightable.h"
#include "core/utility/ArrayExtention.h"
#include "flight/animation/BeatingCharacterAnimationCache.h"
#include "flight/animation/FlyingCharacterAnimationCache.h"
#include "flight/bear/BeatingCharacter.h"
#include "flight/penguin/FlyingCharacter.h"
#include "progression/tutorial/TutorialManager.h"
#include "screens/menu/GUIUpgradeControl.h"
#include "ui/popups/GUIPopupManager.h"
#include "ui/screens/GUIScreen.h"

using namespace engine;

namespace {

using BearState = BeatingCharacter::BeatingCharacterState;

constexpr float CHEER_DURATION = 1; // seconds without jokes after an upgrade

bool IsHitTutorialFinished() {
    return TutorialManager::Instance()->IsHitTutorialFinished();
}

} // namespace

void LevelManager::ListenForJokes() {
    // Entering any state but WaitingInMenu drops both flags at once, so a joke that is due can't
    // break into a swing.
    Listen(BeatingCharacter::OnStateChanged, [this](BearState, BearState state) {
        const bool isWaiting = state == BearState::WaitingInMenu;
        AllowJokes(isWaiting && IsHitTutorialFinished());
        SetIsJokeAnimationWhereEnded(isWaiting);
    });
    Listen(BeatingCharacter::OnHistoryAnimationEnded, [this] { SetIsJokeAnimationWhereEnded(true); });
    Listen(FlyingCharacter::OnHistoryAnimationEnded, [this] { SetIsJokeAnimationWhereEnded(true); });
    Listen(BeatingCharacter::OnHistoryStartPlaying,
           [this](HistoryIdleType type) { currentFlyingCharacter->PlayHistoryIdle(type); });
    Listen(GUIUpgradeControl::OnUpgradeBought, &LevelManager::GUIUpgradeControl_OnUpgradeBought);

    Listen(GUIPopup::OnShow, [this](Ref<GUIPopup> popup) {
        if (popup->PopupType() != GUIPopupType::HistoryPopup)
            return;
        // Only the effective flag is cleared. isPreHistoryPopupAllowedToJoke keeps the permission
        // that held before the popup.
        isAllowedToJoke = false;
        PlayIdleAnimations();
    });
    Listen(GUIScreen::OnShow, [this](Ref<GUIScreen> screen) { UpdateJokesForScreen(screen->ScreenType()); });
    Listen(GUIScreen::OnHide, [this](Ref<GUIScreen> screen) {
        if (screen->ScreenType() == GUIScreenType::Menu)
            AllowJokes(false);
    });
}

void LevelManager::UpdateJokesForScreen(GUIScreenType shownScreen) {
    if (!IsHitTutorialFinished() || !currentBeatingCharacter)
        return;
    if (shownScreen == GUIScreenType::Menu) {
        const BearState state = currentBeatingCharacter->CurrentState();
        // Jokes are also allowed while the bear is still making its first appearance, not only
        // once it waits.
        AllowJokes(state == BearState::AppearFirstTimeInSession || state == BearState::WaitingInMenu);
    } else if (shownScreen == GUIScreenType::Home || shownScreen == GUIScreenType::Roulette) {
        PlayIdleAnimations();
    }
}

void LevelManager::AllowJokes(bool isAllowed) {
    isPreHistoryPopupAllowedToJoke = isAllowed;
    // The wish above is stored even while the history popup is up; the popup masks only the flag
    // that TryStartJoke reads.
    isAllowedToJoke = isAllowed && !GUIPopupManager::Instance()->IsPopupActive(GUIPopupType::HistoryPopup);
}

void LevelManager::SetIsJokeAnimationWhereEnded(bool isEnded) {
    // The pause restarts only on a real change, so a repeated report of the same value doesn't
    // push the next joke back.
    if (std::exchange(isJokeAnimationWhereEnded, isEnded) != isEnded)
        jokesTimer = 0;
}

void LevelManager::TryStartJoke(float deltaTime) {
    if (!isAllowedToJoke || !isJokeAnimationWhereEnded)
        return;
    jokesTimer += deltaTime;
    // The timer is not reset when no joke starts. It stays past the limit, so the next frame draws
    // another type.
    if (jokesTimer <= timeBetweendJokes)
        return;
    const CharacterInteractType type = InteractTypeByWeight(characterInteracts);
    // The bear is asked first. The penguin gets its chance only when the bear can't play this
    // type, not when the bear's Joke fails.
    const bool hasStarted =
        currentBeatingCharacter->IsCharacterCanInteract(type)
            ? currentBeatingCharacter->Joke(type)
            : currentFlyingCharacter->IsContainsThisType(type) && currentFlyingCharacter->Joke(type);
    if (hasStarted)
        SetIsJokeAnimationWhereEnded(false);
}

// Walks down a tree of weights: draws one node among its siblings and, unless it is a leaf, draws
// again among its children. A level that yields no node ends the walk with None.
CharacterInteractType LevelManager::InteractTypeByWeight(const std::vector<InteractTypeAndWeight>& nodes) {
    const InteractTypeAndWeight* node = Weightable<InteractTypeAndWeight>::Random(nodes, CosmeticRandom());
    if (!node)
        return CharacterInteractType::None;
    return node->isLast ? node->type : InteractTypeByWeight(node->childs);
}

void LevelManager::PlayIdleAnimations() {
    if (currentFlyingCharacter)
        currentFlyingCharacter->CharacterAnimationCache()->PlayIdleAnimation();
    if (currentBeatingCharacter)
        currentBeatingCharacter->CharacterAnimationCache()->PlayIdleAnimation();
}

void LevelManager::GUIUpgradeControl_OnUpgradeBought(UpgradeType type) {
    ShowAnnouncer(AnnouncerType::Excellent);
    if (ArrayExtention::ArrayContains(beatingCharacterUpgradeTypes, type)) {
        currentBeatingCharacter->PlayUpgradeJoyAnimation();
        currentFlyingCharacter->CharacterAnimationCache()->PlayIdleAnimation();
    } else if (ArrayExtention::ArrayContains(flyingCharacterUpgradeTypes, type)) {
        currentFlyingCharacter->PlayUpgradeJoyAnimation();
        currentBeatingCharacter->CharacterAnimationCache()->PlayIdleAnimation();
    }
    if (!IsHitTutorialFinished())
        return;
    AllowJokes(false);
    // The permission is worked out again when the second is over, because the player may have left
    // the main menu by then.
    CallLaterInThisBuild(CHEER_DURATION, [this] { AllowJokes(currentLevelState == LevelState::MainMenu); });
}
