/*
 * Declares the bear's animator: the tracks his clips run on, the content tables that tie clip
 * events to effects, and the aiming state that has to last between frames. Callers ask for clips,
 * effects and aim poses through the public methods and hear back through static events such as
 * OnBeat. A clip event enters at Skeleton_OnEvent, gets its type by name from eventTypeByNames,
 * and React picks the effect for it. CharacterAnimator supplies the clip lookup, the sounds and
 * the choice of jokes.
 */
#pragma once

#include "engine/math/Curve.h"
#include "flight/animation/BeatingCharacterAnimationRecords.h"
#include "flight/animation/CharacterAnimator.h"

// Only Refs to it appear in this header, so the name is enough here; the .cpp that creates and
// plays effects includes the full headers.
class ParticleSystemHandler;

// Plays the bear's clips, and turns their events into effects, sounds and the beat that launches the penguin.
class BeatingCharacterAnimationCache : public CharacterAnimator<BeatingCharacterAnimationType> {
public:
    using AnimationType = BeatingCharacterAnimationType;
    using EventTypes = BearEventType;
    using Entry = std::shared_ptr<engine::TrackEntry>;

    static constexpr int BODY_TRACK = 0;
    static constexpr int COLOR_TRACK = 1;
    static constexpr int FORCE_TRACK = 2;
    static constexpr int ANGLE_TRACK = 3;
    static constexpr int VIBRATION_TRACK = 4;

    static void Describe(engine::Fields<BeatingCharacterAnimationCache>& fields);
    // Overrides CharacterAnimator::Validate, so the base checks on mainIdle, clip names and sound
    // events run for the bear only when the override calls them.
    void Validate(engine::ContentCheck& check) const override;

    // The events are static: one set serves all instances and outlives each of them, so a listener
    // can't tell from the event which bear raised it. OnBeat comes from a Beat event in a clip.
    static inline engine::Event<> OnBeat;
    static inline engine::Event<> OnAllowToSkipAppearInGame;
    static inline engine::Event<> OnAllowToSkipAppearInMenu;
    static inline engine::Event<> OnEndedAppearInGame;
    static inline engine::Event<> OnEndedAppearInMenu;
    static inline engine::Event<> OnAimAnimationEnded;
    static inline engine::Event<> OnHistoryAnimationEnded;
    // Hands over the history, not the clip type that was chosen for it.
    static inline engine::Event<HistoryIdleType> OnStartPlayingHistoryAnimation;
    static inline engine::Event<> OnFlamingoTaked;

    AnimationType UpgradeAnimation() const { return upgradeAnimation; }
    HistoryIdleType HistoryTypeByAnimationType(AnimationType type) const;

    // Null for a type without a clip.
    Entry SetAnimation(AnimationType type, bool isLooped, int track = BODY_TRACK);
    Entry AddAnimation(AnimationType type, bool isLooped, float delay = 0, int track = BODY_TRACK);
    void ClearTrack(int track);

    // Takes the idle from content, while StartIdleAnimations names Idle outright.
    // CharacterAnimator::Validate asks for mainIdle to be Idle, so with content that passes it
    // both loop the same clip on the body track.
    void PlayIdleAnimation() { SetAnimation(mainIdle, true); }
    void StartIdleAnimations() { SetAnimation(AnimationType::Idle, true); }
    void PlaySpecialIdleAnimation(CharacterInteractType type);
    void PlayUpgradeAnimation(bool playAnimation, bool playVFX);
    void PlayUpgradeFXes();
    void PlayNewBitFX() const;

    // His return after a throw; answers its length in seconds.
    float PlayComeInAnimation(bool isBearShowed, bool isAllowedComeFromRight, bool isImmediatelly);
    void PlayWaitFlamingoAnimation();
    void PlayTakeFlamingo();
    void PlayComeInByCarAnimation();

    // Raises the bat.
    void PlayAppearHitAnimation();
    void PlayBeatAnimation(float forceFactor);
    void PlayHitAnimationByBeatType(BeatingType beatType);

    // The pose that he eases into. Both go from 0 to 1, the angle from level to straight up.
    void UpdateAimHitAnimation(float angleFactor, float forceFactor);
    void CustomUpdate(float deltaTime);
    // Shows a pose at once.
    void RenderAimAnumation(float angleFactor, float forceFactor);
    // Eases back to rest.
    void BreakTouch();
    void ClearAimTracks();
    void ResetAppearHitAnimationParams();
    bool IsAllowedToPlayControlAnimations() const { return isAllowedToPlayControlAnimations; }

protected:
    void OnEnable() override;
    void Start() override;

private:
    void Skeleton_OnStart(const engine::TrackEntry& entry);
    void Skeleton_OnComplete(const engine::TrackEntry& entry);
    void Skeleton_OnEvent(const engine::TrackEntry& entry, const engine::ClipEvent& event);
    void GUIBitsChoosingPopup_OnNewBitSelected();

    void SkinWhereChanged();
    void RememberAsLast(AnimationType type);
    void RaiseLater(engine::Event<>& event, float delay);
    AnimationType ChooseComeIn(bool isAllowedComeFromRight);
    int CountBeats(BeatingType beatType) const;
    EventTypes EventTypeOf(const engine::ClipEvent& event) const;
    static bool IsAllowedPlayProcessTaptic();
    void PlayTaptic(const std::string& eventName) const;
    void React(EventTypes type, AnimationType source);
    engine::Ref<ParticleSystemHandler> ParticleHandlerByType(BearFXType type);
    engine::Ref<ParticleSystemHandler> CreateEffect(BearFXType type) const;
    void PlayEffect(BearFXType type);
    void PlayRunDust();

    void OnAimRaised();
    void StartSmoothing(float duration, bool isResetAtEnd);
    void UpdateSmoothing(float deltaTime);
    void UpdateRepeatedVibration(float deltaTime);
    void HoldAt(Entry& entry, AnimationType type, int track, float time);
    void UpdateFullForce(float forceFactor);
    void ShowGag();
    void HideGag();

    std::vector<AnimationType> aimAnimations;
    std::vector<BeatingCharacterComeInAnimationSettings> appearInGameAnimations;
    // Matched by event name, not by BearEventType, so an event without a type can still shake the
    // camera.
    std::vector<ShakeByEventSettings> appearShakeSettings;
    AnimationType appearAimAnimationType = AnimationType::AimGolf;
    std::vector<BeatingAnimationSequence> hitAnimationTypes;
    std::vector<BeatingTypeHitSettings> hitBeatingTypes; // the weakest first
    AnimationType chameleonAnimationType = AnimationType::ChameleonColor;
    AnimationType nonChameleonAnimationType = AnimationType::NonChameleonColor;
    AnimationType upgradeAnimation = AnimationType::UpgradeJoy;
    // Counts the handlers kept in upgradeEffectHandlers, whether they are playing or idle.
    int maxUpgradesFXCount = 4;
    // PlayNewBitFX reads its position without a null check, so it has to be set before a Joy event
    // arrives.
    engine::Ref<engine::Transform> batEffectParentTransform;
    // A type without a row here has no effect, and PlayEffect then does nothing.
    std::vector<FxTypeAndTransform> fxTransformByType;
    // An event name without a row becomes None: React ignores it, but its sounds, shake and
    // vibration still go by name.
    std::vector<EventTypeByName> eventTypeByNames;

    engine::Curve bodtyFunction; // how far he leans for an angle
    // On the 0 to 1 scale of the force factor, so the default sits a twentieth below a full
    // wind-up.
    float forceFactorToStartVibrationAnimation = 0.95f;
    std::vector<VibrationByForceFactor> vibrationByForceSettings;
    // The gag that comes up when he holds a full wind-up for too long.
    engine::Ref<engine::Skeleton> shitAnimationTemplate;
    engine::Ref<engine::Transform> shitAnchor;
    std::string shitAppearAnimationName;
    std::string shitIdleAnimationName;
    float timeToApeearShit = 0;
    std::string shitSound;

    // One handler for each effect type, made on first use and played again afterwards. Upgrades
    // have a list of their own because several of them may run at once.
    std::map<BearFXType, engine::Ref<ParticleSystemHandler>> fxByType;
    std::vector<engine::Ref<ParticleSystemHandler>> upgradeEffectHandlers;
    AnimationType prevComeInAnimation = AnimationType::None;
    AnimationType lastAppearAnimation = AnimationType::None;               // in the game
    AnimationType lastPlayedComeInGameAnimationType = AnimationType::None; // in the menu

    // This entry and angleAimTrackEntry start out null, so code that reads them has to allow for
    // no clip being held.
    Entry forceAimTrackEntry;
    Entry angleAimTrackEntry;
    // Starts false; callers see it through IsAllowedToPlayControlAnimations.
    bool isAllowedToPlayControlAnimations = false;
    bool wasPrevFrameTouchForHitAinimation = false;
    bool isNeedSetNormalRotation = false; // the shown pose is easing towards the needed one
    bool isNeedToResetAnimationAtEnd = true;
    float actualTimeUpdate = 0;
    float timer = 0;
    float lastAngle = 0;
    float lastForce = 0;
    float neededAngleFactor = 0;
    float neededForceFactor = 0;
    bool isPlayedApperHitVibration = false; // he trembles at full force
    // Not owned, and null when no row is chosen. A pointer to a row of vibrationByForceSettings
    // would dangle if that vector were refilled or grew, so the table must stay as it is while
    // this is set.
    const VibrationByForceFactor* currentVibrationSetting = nullptr;
    float vibrationTimer = 0;
    engine::Ref<engine::Skeleton> shitAnimation;
    float currentTimeToAppearShit = 0;
};
