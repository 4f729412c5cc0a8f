/*
 * Runs the bear's arrival, waiting, return after a throw and shadow as a small state machine.
 * OnEnable ties animation, level, pause and BitManager events to him. SetCurrentState is the one
 * place that changes currentState: it does the entry work of the new state and then tells the
 * listeners. A new bear needs InitCharacter first and StartCharacter after it, because the helper
 * used by a special arrival is made in the former. After a throw ShowCharacter plays his return,
 * and the event at the end of that animation leads to ProcessingHit.
 */
#include "flight/bear/BeatingCharacter.h"

#include "core/shell/GameManager.h"
#include "core/tweens/TransformTweens.h"
#include "core/utility/ArrayExtention.h"
#include "engine/assets/ContentCheck.h"
#include "engine/skeleton/Skeleton.h"
#include "flight/animation/BeatingCharacterAnimationCache.h"
#include "flight/camera/CameraController.h"
#include "flight/helpers/FlamingoCharacter.h"
#include "flight/helpers/GolfcartCharacter.h"
#include "level/ContentManager.h"
#include "level/LevelManager.h"
#include "level/LevelState.h"
#include "progression/bats/BitManager.h"
#include "progression/tutorial/TutorialManager.h"

using namespace engine;

using State = BeatingCharacter::BeatingCharacterState;
using Animations = BeatingCharacterAnimationCache;

void BeatingCharacter::ControlSettingsContainer::Describe(Fields<ControlSettingsContainer>& fields) {
    fields.Add("controlType", &ControlSettingsContainer::controlType);
    fields.Add("controller", &ControlSettingsContainer::controller).Required();
}

// The references that the code uses without a null check, such as tweenPosition and
// characterAnimationCache, are marked Required.
void BeatingCharacter::Describe(Fields<BeatingCharacter>& fields) {
    fields.Base<BaseObject>();
    fields.Add("leftOffset", &BeatingCharacter::leftOffset);
    fields.Add("rightOffset", &BeatingCharacter::rightOffset);
    fields.Add("characterAnimationCache", &BeatingCharacter::characterAnimationCache).Required();
    fields.Add("shadow", &BeatingCharacter::shadow);
    fields.Add("animationBodyTransform", &BeatingCharacter::animationBodyTransform).Required();
    fields.Add("tweenPosition", &BeatingCharacter::tweenPosition).Required();
    fields.Add("mainDrawerTransform", &BeatingCharacter::mainDrawerTransform).Required();
    fields.Add("flamingoStarnsform", &BeatingCharacter::flamingoStarnsform).Required();
    fields.Add("idealKickTimeScale", &BeatingCharacter::idealKickTimeScale);
    fields.Add("idealKickTimeScaleStartDelay", &BeatingCharacter::idealKickTimeScaleStartDelay);
    fields.Add("idealKickTimeScaleFinishDelay", &BeatingCharacter::idealKickTimeScaleFinishDelay);
    fields.Add("controlSettings", &BeatingCharacter::controlSettings).Required();
}

void BeatingCharacter::Validate(ContentCheck& check) const {
    // CurrentKickController looks a control up by its type and falls back to the first entry, so a
    // type missing here would give the player a different control from the chosen one.
    for (const ControlType type : {ControlType::SimpleArrow, ControlType::ParabolicTrajectory})
        check.Require(ArrayExtention::FindBy(controlSettings, &ControlSettingsContainer::controlType, type),
                      "there is no control for " + EnumName(type));
    if (mainDrawerTransform)
        check.Require(mainDrawerTransform->Position().XY() == GetTransform()->Position().XY(),
                      "mainDrawerTransform must be at his origin, where the penguin is launched from");
    // EndSlowMotion must come due after StartSlowMotion, or the slow time scale would stay on. The
    // default delays, 0 and 0, do not pass, so the content has to set them.
    check.Require(idealKickTimeScale > 0 && idealKickTimeScaleStartDelay < idealKickTimeScaleFinishDelay,
                  "the slow motion of an ideal kick must come to an end");
}

void BeatingCharacter::OnEnable() {
    ListenToAnimations();
    ListenToTouches();
    Listen(LevelManager::OnLevelStateChanged, [this](LevelState, LevelState current) {
        if (current == LevelState::StartPlaying || current == LevelState::WaitingKickInGame)
            characterAnimationCache->StopAllSounds();
    });
    Listen(FlamingoCharacter::OnFlamingoAppear, [this] { characterAnimationCache->PlayTakeFlamingo(); });
    Listen(BitManager::OnBitChanged, &BeatingCharacter::BitManager_OnBitChanged);
    // While this is set, TryChangeStateToProcessHit refuses touches.
    Listen(GameManager::OnGamePause, [this](bool paused) { isPaused = paused; });
}

// Passes the cache's events on as the bear's own static events. The beat and the ends of both
// arrivals also drive his state.
void BeatingCharacter::ListenToAnimations() {
    Listen(Animations::OnBeat, &BeatingCharacter::Launch);
    Listen(Animations::OnStartPlayingHistoryAnimation, [](HistoryIdleType type) { OnHistoryStartPlaying.Raise(type); });
    Listen(Animations::OnHistoryAnimationEnded, [] { OnHistoryAnimationEnded.Raise(); });
    Listen(Animations::OnAllowToSkipAppearInGame, [] { OnComeInAnimationAllowToSkip.Raise(); });
    Listen(Animations::OnAllowToSkipAppearInMenu, [] { OnInMenuAppearAnimationAllowedToSkip.Raise(); });
    // If a touch has already taken him to ProcessingHit before the animation ends, the event is
    // ignored.
    Listen(Animations::OnEndedAppearInGame, [this] {
        if (currentState == State::AppearAfterHit)
            SetCurrentState(State::ProcessingHit);
    });
    Listen(Animations::OnEndedAppearInMenu, &BeatingCharacter::EndArrival);
}

// The state is set before the animations below, because entering WaitingInMenu plays the idle
// animation. The two special arrivals enter AppearFirstTimeInSession, which plays none, and then
// get their own animation and helper. The shadow is created and placed before SetIsShowed makes it
// visible.
void BeatingCharacter::InitCharacter(BearInitType bearInitType) {
    initType = bearInitType;
    GetTransform()->ResetLocal();
    SetCurrentState(initType == BearInitType::None ? State::WaitingInMenu : State::AppearFirstTimeInSession);
    if (initType == BearInitType::AppearOnGolfcart) {
        characterAnimationCache->SetAnimation(BeatingCharacterAnimationType::AppearGolfcartFrame, false);
        CreateHelper(ContentManager::Instance()->GolfcartTemplate());
    } else if (initType == BearInitType::WaitingFlamingo) {
        characterAnimationCache->SetAnimation(BeatingCharacterAnimationType::WaitingFlamingo, true);
        CreateHelper(ContentManager::Instance()->FlamingoTemplate());
    }
    shadow.Create(GetTransform());
    UpdateShadow();
    SetIsShowed(true);
}

void BeatingCharacter::CreateHelper(Ref<HelpingCharacters> helperTemplate) {
    currentHelper = Instantiate(helperTemplate, flamingoStarnsform);
    currentHelper->Initializate();
}

// Does nothing for a bear who came without a helper.
void BeatingCharacter::ResetAdditiveCharacters() {
    if (currentHelper)
        currentHelper->ForceReset();
}

void BeatingCharacter::StartCharacter() {
    // Without a special arrival there is no helper and nothing to wait for, so skipping is allowed
    // at once. Past this point currentHelper is used unchecked and relies on InitCharacter having
    // made it.
    if (initType == BearInitType::None) {
        OnInMenuAppearAnimationAllowedToSkip.Raise();
        return;
    }
    currentHelper->StartIteration();
    if (initType == BearInitType::AppearOnGolfcart)
        characterAnimationCache->PlayComeInByCarAnimation();
    else
        characterAnimationCache->PlayWaitFlamingoAnimation();
}

// Reached from the end of the menu arrival and from BitManager_OnBitChanged. The state test makes
// a second or late call do nothing, so a bear who is already aiming is not sent back to waiting.
void BeatingCharacter::EndArrival() {
    if (currentState == State::AppearFirstTimeInSession)
        SetCurrentState(State::WaitingInMenu);
}

// With the flamingo sent away, he must not go on searching the sky for it.
void BeatingCharacter::BitManager_OnBitChanged() {
    ResetAdditiveCharacters();
    if (initType == BearInitType::WaitingFlamingo)
        EndArrival();
}

void BeatingCharacter::ShowCharacter(float xPosition, bool isImmediatelly) {
    // Set before the animation starts, because the handler of OnEndedAppearInGame acts only in
    // this state.
    SetCurrentState(State::AppearAfterHit);
    const float length = characterAnimationCache->PlayComeInAnimation(isShowed, true, isImmediatelly);
    const Ref<Transform> transform = GetTransform();
    // Taken before the move and in local space, as is the end position below, so that the tween
    // gets both in the same terms.
    const Vector3 start = transform->LocalPosition();
    transform->SetPosition(transform->Position().WithX(xPosition));
    // A bear who was visible is put back at the start and carried over: with a length of 1.2 the
    // tween takes 0.6. If he was hidden, or the length is 0, he simply stands at xPosition
    // already.
    if (isShowed && length > 0) {
        // He is in the air for the first half of his jump.
        tweenPosition->beginPosition = start;
        tweenPosition->endPosition = transform->LocalPosition();
        tweenPosition->duration = length / 2;
        tweenPosition->SetBeginStateImmediately();
        tweenPosition->SetEndState();
    }
    UpdateShadow();
    // Comes last, because the code above needs isShowed to tell whether he was visible before the
    // call.
    SetIsShowed(true);
}

void BeatingCharacter::SetIsShowed(bool showed) {
    // The exchange stores the new value and compares the old one, so a repeated call touches
    // neither the drawing nor the shadow.
    if (std::exchange(isShowed, showed) == showed)
        return;
    characterAnimationCache->CharacterAnimation()->isVisible = showed;
    shadow.SetVisible(showed);
}

// Tests whether his reach overlaps the view. With offsets of 500 and 1500 and a view from 0 to
// 1000, he counts as visible while his x lies between -1500 and 1500, both ends excluded.
bool BeatingCharacter::IsVisibleInCamera() const {
    const float left = CameraController::ScreenToWorldPoint({}).x;
    const float right = CameraController::ScreenToWorldPoint(CameraController::Instance()->ScreenResolution()).x;
    const float x = GetTransform()->Position().x;
    return left < x + rightOffset && x - leftOffset < right;
}

// The aim is read before the animation advances, and the shadow follows last, so that it uses the
// body's position after the animation's update.
void BeatingCharacter::UpdateBeatingCharacter(float deltaTime) {
    if (IsAllowedToPlay())
        UpdateAim();
    characterAnimationCache->CustomUpdate(deltaTime);
    UpdateShadow();
}

void BeatingCharacter::UpdateShadow() const {
    const Vector3 body = animationBodyTransform->Position();
    shadow.Follow(body, body.y);
}

void BeatingCharacter::SetCurrentState(State state) {
    // Entering the current state again does no work and raises no event.
    if (state == currentState)
        return;
    // currentState already holds the new value during the entry work, so a nested call for the
    // same state ends at the check above. Listeners hear of the change only after that work.
    const State previous = std::exchange(currentState, state);
    switch (state) {
    case State::AppearFirstTimeInSession:
        // With the first hit tutorial finished, the aim is hidden as soon as the arrival begins.
        // Until then it is hidden only on reaching WaitingInMenu.
        if (TutorialManager::Instance()->IsFirstHitTutorialFinished())
            ShowArrowController(false);
        break;
    case State::WaitingInMenu:
        if (!TutorialManager::Instance()->IsFirstHitTutorialFinished())
            ShowArrowController(false);
        characterAnimationCache->PlayIdleAnimation();
        break;
    case State::ProcessingHit:
        ShowArrowController(true);
        // False keeps AllowToSipe from trying to enter this state again. When a touch brought him
        // here, play is already allowed and this is skipped.
        if (!IsAllowedToPlay())
            AllowToSipe(false);
        ResetAdditiveCharacters();
        characterAnimationCache->PlayAppearHitAnimation();
        break;
    default: break;
    }
    OnStateChanged.Raise(previous, state);
}

bool BeatingCharacter::Joke(CharacterInteractType type) {
    if (characterAnimationCache->LastPlayedAnimationType() != BeatingCharacterAnimationType::Idle)
        return false;
    characterAnimationCache->PlaySpecialIdleAnimation(type);
    return true;
}

bool BeatingCharacter::IsCharacterCanInteract(CharacterInteractType type) const {
    return characterAnimationCache->IsContainsThisInteraction(type);
}

// A cheer that follows directly on another cheer is requested with a different first argument than
// a fresh one.
void BeatingCharacter::PlayUpgradeJoyAnimation() {
    const bool isCheering =
        characterAnimationCache->LastPlayedAnimationType() == characterAnimationCache->UpgradeAnimation();
    characterAnimationCache->PlayUpgradeAnimation(!isCheering, true);
    ResetAdditiveCharacters();
}
