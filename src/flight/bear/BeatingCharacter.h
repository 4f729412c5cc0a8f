#pragma once

#include "core/tweens/Forward.h"
#include "core/world/BaseObject.h"
#include "engine/base/Guid.h"
#include "flight/aiming/ControlType.h"
#include "flight/aiming/KickController.h"
#include "flight/animation/CharacterInteractType.h"
#include "flight/animation/HistoryIdleType.h"
#include "flight/bear/BearInitType.h"
#include "flight/looks/CharacterShadow.h"
#include "ui/input/TouchInfo.h"

class BeatingCharacterAnimationCache;
class HelpingCharacters;
class ParticleSystemHandler;

// The bear. He turns the main button's touches into a swing, and the swing's beat into the penguin's launch.
// His origin is where the penguin stands.
class BeatingCharacter : public BaseObject {
public:
    ENGINE_NESTED_ENUM(BeatingCharacterState, None = 0, AppearFirstTimeInSession = 1, WaitingInMenu = 2,
                       ProcessingHit = 4, StayAfterHit = 5, AppearAfterHit = 6, Result = 7);
    using ControlType = ::ControlType;

    struct ControlSettingsContainer {
        static void Describe(engine::Fields<ControlSettingsContainer>& fields);

        ControlType controlType = ControlType::None;
        engine::Ref<KickController> controller;
    };

    static void Describe(engine::Fields<BeatingCharacter>& fields);
    void Validate(engine::ContentCheck& check) const override;

    static inline engine::Event<> OnTouchBegin;
    static inline engine::Event<bool> OnTouchEnd; // whether it started a swing
    static inline engine::Event<engine::Vector2> OnBeat;
    static inline engine::Event<BeatingCharacterState, BeatingCharacterState> OnStateChanged; // previous, new
    static inline engine::Event<> OnInMenuAppearAnimationAllowedToSkip;
    static inline engine::Event<> OnComeInAnimationAllowToSkip;
    static inline engine::Event<HistoryIdleType> OnHistoryStartPlaying;
    static inline engine::Event<> OnHistoryAnimationEnded;

    // Once for each bear. He starts at his parent's origin.
    void InitCharacter(BearInitType bearInitType);
    // Begins his arrival.
    void StartCharacter();
    // Brings him back to the penguin after a throw.
    void ShowCharacter(float xPosition, bool isImmediatelly);
    void HideCharacter() { SetIsShowed(false); }
    void UpdateBeatingCharacter(float deltaTime);

    // Lets the player touch again.
    void AllowToSipe(bool playAppearHitAnimation);
    bool TryChangeStateToProcessHit();
    // A tutorial can forbid what is set here.
    bool IsAllowedToPlay() const;
    void SetIsAllowedToPlay(bool isAllowed);

    // False, and nothing plays, unless he is idle.
    bool Joke(CharacterInteractType type);
    bool IsCharacterCanInteract(CharacterInteractType type) const;
    void PlayUpgradeJoyAnimation();

    BeatingCharacterState CurrentState() const { return currentState; }
    bool IsShowed() const { return isShowed; }
    bool IsVisibleInCamera() const;
    engine::Ref<BeatingCharacterAnimationCache> CharacterAnimationCache() const { return characterAnimationCache; }
    // The player's kind of control, made on first use.
    engine::Ref<KickController> CurrentKickController();
    const KickController::BeatParams& CurrentBeatParams() const { return beatParams; }

protected:
    void OnEnable() override;

private:
    void SetCurrentState(BeatingCharacterState state);
    void SetIsShowed(bool showed);
    void ListenToAnimations();
    void CreateHelper(engine::Ref<HelpingCharacters> helperTemplate);
    void EndArrival();
    void BitManager_OnBitChanged();
    void UpdateShadow() const;
    void ResetAdditiveCharacters();

    void ListenToTouches();
    void BeginTouch(SharedTouch touch, GUIScreenType screenType);
    void MoveTouch();
    void CalculateTouchDown(GUIScreenType startTouchScreenType);
    void CalculateTouchUp();
    bool TrySwing();
    void UpdateAim();
    void ReadAim();
    void ShowArrowController(bool shouldShow);
    static float MaxKickForce();
    void ApplyTutorialHit(bool isIdealDemanded, float deltaAngle, float deltaForce, bool isNarrowed);
    void Launch();
    void CelebrateIdealKick();
    void StartSlowMotion();
    void EndSlowMotion();

    // How far he reaches to either side, for telling when he is out of sight.
    float leftOffset = 500;
    float rightOffset = 1500;
    engine::Ref<BeatingCharacterAnimationCache> characterAnimationCache;
    CharacterShadow shadow;
    engine::Ref<engine::Transform> animationBodyTransform;
    engine::Ref<TweenPosition> tweenPosition;
    engine::Ref<engine::Transform> mainDrawerTransform;
    engine::Ref<engine::Transform> flamingoStarnsform; // where he stands, for both helpers
    float idealKickTimeScale = 1;
    // Scaled seconds from the beat.
    float idealKickTimeScaleStartDelay = 0;
    float idealKickTimeScaleFinishDelay = 0;
    std::vector<ControlSettingsContainer> controlSettings;

    BeatingCharacterState currentState = BeatingCharacterState::None;
    BearInitType initType = BearInitType::None;
    engine::Ref<HelpingCharacters> currentHelper; // the flamingo or the golf cart
    bool isShowed = false;
    bool isPaused = false;

    bool isAllowedToPlay = false;
    engine::Ref<KickController> currentKickController;
    KickController::BeatParams beatParams;
    SharedTouch lastTouch;           // while a finger is down; it moves by itself
    bool isNeedReleaseTouch = false; // a touch was accepted, and no swing has come of it yet
    bool isNeedIdeal = false;        // the tutorial takes nothing but the ideal kick
    engine::Guid bearSwingGuid;
    engine::Ref<ParticleSystemHandler> idelKickHandler;
};
