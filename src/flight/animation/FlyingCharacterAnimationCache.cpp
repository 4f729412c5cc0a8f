/*
 * Turns moments of the flight, such as idling, flying, rolling and sliding to a stop, into clips
 * on one skeleton track, with the sounds, particles and trail types that go with them. The Play
 * methods look up a row in the content tables, often pick from it at random, and end in
 * SetAnimation, which replaces the current clip, or AddAnimation, which queues one behind it. The
 * skeleton reports back through the Skeleton_ handlers, which keep lastPlayedAnimationType in step
 * with queued clips and raise events for listeners. A slide depends on the roll before it:
 * PlayRollingAnimation stores lastRollingAnimation and PlaySlidingAnimation filters by it.
 */
#include "flight/animation/FlyingCharacterAnimationCache.h"

#include "core/audio/SoundManager.h"
#include "core/effects/ParticleSystemKeys.h"
#include "core/effects/ParticleSystemManager.h"
#include "core/scheduling/Scheduler.h"
#include "core/shell/GameManager.h"
#include "core/utility/ArrayExtention.h"
#include "core/vibration/VibrationManager.h"
#include "core/vibration/VibrationSettings.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/RigCheck.h"
#include "flight/penguin/FlyingCharacter.h"
#include "ui/popups/GUIPopupManager.h"

using namespace engine;

using ArrayExtention::FindBy;

namespace {

// Null for an empty list.
template <class T>
const T* Pick(const std::vector<T>& items, RandomSource& random = GameRandom()) {
    return Weightable<T>::Random(items, random);
}

} // namespace

void FlyingCharacterAnimationCache::Describe(Fields<FlyingCharacterAnimationCache>& fields) {
    fields.Base<CharacterAnimator>();
    fields.Add("animationsEventSettings", &FlyingCharacterAnimationCache::animationsEventSettings);
    fields.Add("dustDanceEventName", &FlyingCharacterAnimationCache::dustDanceEventName).Required();
    fields.Add("dustFXName", &FlyingCharacterAnimationCache::dustFXName).Names("effects").Required();
    fields.Add("fxDustTransform", &FlyingCharacterAnimationCache::fxDustTransform).Required();
    fields.Add("fxDustScale", &FlyingCharacterAnimationCache::fxDustScale);
    fields.Add("sandTransform", &FlyingCharacterAnimationCache::sandTransform).Required();
    fields.Add("rollingAnimationsInfos", &FlyingCharacterAnimationCache::rollingAnimationsInfos).Required();
    fields.Add("flyAnimationContainer", &FlyingCharacterAnimationCache::flyAnimationContainer);
    // The sound and trail tables may lack a row for a type: PlayFlySound then stays silent, and
    // PlayFlyAnimationByType falls back to TrailTypes::Default.
    fields.Add("soundsByAffectType", &FlyingCharacterAnimationCache::soundsByAffectType);
    fields.Add("resultAnimationContainer", &FlyingCharacterAnimationCache::resultAnimationContainer);
    fields.Add("trailsByAnimation", &FlyingCharacterAnimationCache::trailsByAnimation);
    fields.Add("trailByCollision", &FlyingCharacterAnimationCache::trailByCollision);
}

void FlyingCharacterAnimationCache::Validate(ContentCheck& check) const {
    CharacterAnimator::Validate(check);
    RigCheck::RequireEvent(check, characterAnimation, dustDanceEventName);
    for (const FlyingCharacterAnimationEventSettings& event : animationsEventSettings)
        RigCheck::RequireEvent(check, characterAnimation, event.animationEventName);

    // Each value of CollisionAffectType needs a flight row, so adding a value to that enum also
    // means adding content here.
    for (const CollisionAffectType type : EnumValues<CollisionAffectType>())
        check.Require(FindBy(flyAnimationContainer, &FlyAnimationContainer::affectedType, type),
                      "no flight follows " + EnumName(type));
    // lastRollingAnimation is None until the first roll, so a slide asked for before that is
    // looked up under None.
    check.Require(!SlidesAfter(AnimationType::None).empty(), "a slide must be allowed without a roll before it");
    for (const RotateAnimationWeightable& roll : rollingAnimationsInfos)
        check.Require(!SlidesAfter(roll.animation).empty(), "no slide follows " + EnumName(roll.animation));
}

// The skeleton listeners go in before the idle is set, so that Skeleton_OnStart is already there
// for the first clip and its sounds. The idle is set only while no clip is on record, so enabling
// again does not cut off one that is.
void FlyingCharacterAnimationCache::OnEnable() {
    Listen(characterAnimation->OnStart, &FlyingCharacterAnimationCache::Skeleton_OnStart);
    Listen(characterAnimation->OnComplete, &FlyingCharacterAnimationCache::Skeleton_OnComplete);
    Listen(characterAnimation->OnEvent, &FlyingCharacterAnimationCache::Skeleton_OnEvent);
    Listen(FlyingCharacter::OnFlyingCharacterStateChanged,
           [this](FlyingCharacterState, FlyingCharacterState state) { currentFlyingCharacterState = state; });
    Listen(GameManager::OnGamePause, [this](bool isPaused) {
        if (isPaused)
            StopAllSounds();
    });
    if (lastPlayedAnimationType == AnimationType::None)
        PlayIdleAnimation();
}

// A negative scale becomes 0, which holds the pose: -0.5 is stored as 0. The skeleton keeps the
// scale only until the next SetAnimation or AddAnimation that finds its clip.
void FlyingCharacterAnimationCache::SetAnimationTimeScale(float scale) {
    animationTimeScale = std::max(scale, 0.0f);
    characterAnimation->timeScale = animationTimeScale;
}

void FlyingCharacterAnimationCache::SetAnimation(AnimationType type, bool isLooped) {
    const Clip* clip = AnimationByType(type);
    if (!clip) {
        LogError(EnumName(type));
        return;
    }
    // Raised for every clip that is not a joke, whether or not a joke was playing. Listeners run
    // while lastPlayedAnimationType still names the previous clip.
    if (!IsHistoryAnimation(type))
        OnHistoryAnimationEnded.Raise();
    lastPlayedAnimationType = type;
    characterAnimation->timeScale = 1;
    characterAnimation->SetAnimation(MAIN_ANIMATION_INDEX, *clip, isLooped);
}

// Leaves lastPlayedAnimationType alone, since the clip has yet to begin; Skeleton_OnStart records
// it when its turn comes. The speed, however, goes back to 1 at once, for the clip that is still
// playing too.
void FlyingCharacterAnimationCache::AddAnimation(AnimationType type, bool isLooped, float delay) {
    const Clip* clip = AnimationByType(type);
    if (!clip)
        return;
    characterAnimation->timeScale = 1;
    characterAnimation->AddAnimation(MAIN_ANIMATION_INDEX, *clip, isLooped, delay);
}

// If the rig lacks the clip, SetAnimation logs it and the idle is still queued behind whatever is
// playing.
void FlyingCharacterAnimationCache::PlayOnceThenIdle(AnimationType type) {
    SetAnimation(type, false);
    AddIdleAnimation();
}

void FlyingCharacterAnimationCache::PlayStep(AnimationType type, bool isLooped, bool isFirst) {
    if (isFirst)
        SetAnimation(type, isLooped);
    else
        AddAnimation(type, isLooped);
}

// When NextJoke has none to offer, the current clip simply carries on.
void FlyingCharacterAnimationCache::PlaySpecialIdleAnimation(CharacterInteractType type) {
    if (const AnimationType joke = NextJoke(type); joke != AnimationType::None)
        PlayOnceThenIdle(joke);
}

void FlyingCharacterAnimationCache::PlayHistoryIdle(HistoryIdleType historyType) {
    using Story = AnimationTypeByHistory<AnimationType>;
    if (const Story* story = FindBy(animationsByHistory, &Story::historyIdleType, historyType))
        PlayOnceThenIdle(story->animationType);
}

void FlyingCharacterAnimationCache::PlayUpgradeAnimation(bool playAnimation, bool playVFX) {
    if (playAnimation)
        PlayOnceThenIdle(UpgradeAnimation());
    if (playVFX)
        PlayUpgradeFXes();
}

void FlyingCharacterAnimationCache::PlayUpgradeFXes() {
    ParticleSystemManager::Instance()->PlaySystemOnce(ParticleSystemKeys::RAINBOW_UPGRADE_PENGUIN, {}, {},
                                                      GetTransform());
}

// A trail set for the collision type wins over one set for the looping clip. If both tables have a
// match, the one in trailByCollision is returned.
TrailTypes FlyingCharacterAnimationCache::PlayFlyAnimationByType(CollisionAffectType type) {
    PlayFlySound(type);
    const AnimationType loop = PlayFlySequence(type);
    if (const auto* trail = FindBy(trailByCollision, &CustomTrailByCollision::affectType, type))
        return trail->trailType;
    if (const auto* trail = FindBy(trailsByAnimation, &CustomTrailByAnimation::animationType, loop))
        return trail->trailType;
    return TrailTypes::Default;
}

// Plays steps up to and including the first looped one, because a step queued after a loop has no
// natural end to wait for. With steps A once, B looped and C once, A is set, B is queued and
// returned, and C is left out.
FlyingCharacterAnimationType FlyingCharacterAnimationCache::PlayFlySequence(CollisionAffectType type) {
    const auto* flights = FindBy(flyAnimationContainer, &FlyAnimationContainer::affectedType, type);
    const AnimationSequenceWeightable* flight = flights ? Pick(flights->weightableSequences) : nullptr;
    if (!flight)
        return AnimationType::None;
    for (const AnimationLoopedContainer& step : flight->sequenceList) {
        // The address comparison marks the first step by its place in the list, so a clip that
        // appears twice in a sequence is still queued the second time.
        PlayStep(step.animationType, step.isLooped, &step == &flight->sequenceList.front());
        if (step.isLooped)
            return step.animationType;
    }
    return AnimationType::None;
}

// Draws from CosmeticRandom() instead of the default GameRandom(), which keeps the choice of sound
// apart from the draws that choose flights, rolls and slides.
void FlyingCharacterAnimationCache::PlayFlySound(CollisionAffectType type) const {
    const auto* sounds = FindBy(soundsByAffectType, &SoundsContainer::affectedType, type);
    if (const auto* sound = sounds ? Pick(sounds->weightableSequences, CosmeticRandom()) : nullptr)
        SoundManager::Instance()->PlaySound(sound->key);
}

// True means that the type is one of these three, not that a clip was found: SetAnimation only
// logs a missing one.
bool FlyingCharacterAnimationCache::PlayGryfAnimation(CollisionAffectType collisionAffectType) {
    switch (collisionAffectType) {
    case CollisionAffectType::GryfAfterBit: SetAnimation(AnimationType::CollisionVultureBit, true); return true;
    case CollisionAffectType::GryfAfterFlyHard:
        SetAnimation(AnimationType::CollisionVultureStruggle, true);
        return true;
    case CollisionAffectType::GryfAfterFight: SetAnimation(AnimationType::FightWithVulture, true); return true;
    default: return false;
    }
}

void FlyingCharacterAnimationCache::PlayRollingAnimation() {
    if (const RotateAnimationWeightable* roll = Pick(rollingAnimationsInfos)) {
        // Kept after the roll has ended, because PlaySlidingAnimation needs it to find the slides
        // that may follow.
        lastRollingAnimation = roll->animation;
        SetAnimation(roll->animation, true);
    }
}

// Returns copies of the matching rows. A row that allows several rolls matches each of them, and
// one with an empty list matches none.
std::vector<ResultAnimationWeightsContainer> FlyingCharacterAnimationCache::SlidesAfter(AnimationType roll) const {
    std::vector<ResultAnimationWeightsContainer> slides;
    for (const ResultAnimationWeightsContainer& slide : resultAnimationContainer)
        if (ArrayExtention::ArrayContains(slide.allowedAfterRotateAnimations, roll))
            slides.push_back(slide);
    return slides;
}

// Picks twice: first a kind of slide that may follow the last roll, then one of its sequences. The
// looped flag of a step is ignored here, so that each step gives way to the next and the last one
// to the idle.
SlidingSequenceType FlyingCharacterAnimationCache::PlaySlidingAnimation(float slidingDuration) {
    // Has to stay a named local: kind and slide point into it and are used until the return.
    const std::vector<ResultAnimationWeightsContainer> slides = SlidesAfter(lastRollingAnimation);
    const ResultAnimationWeightsContainer* kind = Pick(slides);
    const AnimationSequenceWeightable* slide = kind ? Pick(kind->weightableSequences) : nullptr;
    if (!slide)
        return SequenceType::None;
    for (const AnimationLoopedContainer& step : slide->sequenceList)
        PlayStep(step.animationType, false, &step == &slide->sequenceList.front());
    AddIdleAnimation();
    // The end is timed by slidingDuration and not by the clips, so the event can come before or
    // after the last step has run out. Without a slide, the method has already returned None and
    // no timer starts.
    Scheduler::Instance()->CallMethodWithDelay(
        this, [this] { OnSlidingAnimationEnded.Raise(); }, slidingDuration);
    return kind->sequenceType;
}

void FlyingCharacterAnimationCache::PlayBadStopAnimation() {
    SetAnimation(AnimationType::Collision, false);
    // Once: he stands until the next state says what he does.
    AddAnimation(IdleAnimationType(), false);
    // Raised at once, while the collision clip has only just been set; unlike
    // PlaySlidingAnimation, there is no delay.
    OnSlidingAnimationEnded.Raise();
}

// Runs for queued clips as well as set ones. This is how IsAllowedToJoke becomes true again once
// the idle behind a joke begins.
void FlyingCharacterAnimationCache::Skeleton_OnStart(const TrackEntry& entry) {
    lastPlayedAnimationType = TypeByAnimation(entry.clip);
    PlaySoundsOf(lastPlayedAnimationType);
}

// A joke can raise its event twice: here when it runs out, and again in SetAnimation when the next
// clip that is not a joke is set.
void FlyingCharacterAnimationCache::Skeleton_OnComplete(const TrackEntry& entry) {
    if (IsHistoryAnimation(TypeByAnimation(entry.clip)))
        OnHistoryAnimationEnded.Raise();
    // Tests the state of the character and not the clip, so whichever clip completes during
    // Rolling allows the switch.
    if (currentFlyingCharacterState == FlyingCharacterState::Rolling)
        OnAllowSwitchRollingAnimation.Raise();
}

void FlyingCharacterAnimationCache::Skeleton_OnEvent(const TrackEntry&, const ClipEvent& event) {
    // An open popup holds back only the vibration; the sounds and effects below still play.
    if (!GUIPopupManager::Instance()->IsAnyPopupShowing())
        VibrationManager::Instance()->PlayVibration(VibrationSettings::Instance()->GetVibrationInfoByEvent(event.name));
    PlaySoundsOf(event);

    // SandSwim is tested first, so an event listed as such does not raise dust even if it also
    // bears dustDanceEventName.
    const auto* known =
        FindBy(animationsEventSettings, &FlyingCharacterAnimationEventSettings::animationEventName, event.name);
    if (known && known->animationEventType == FlyingCharacterAnimationEventType::SandSwim)
        ParticleSystemManager::Instance()->PlaySystemOnce(
            ParticleSystemKeys::PENGUIN_SAND_SWIM, sandTransform->Position(), {}, sandTransform, TransformMode::World);
    else if (event.name == dustDanceEventName && DustEffectHandler())
        dustEffectHandler->Play();
}

// Creates the dust system on first use and keeps it for later events. A failed creation leaves the
// handle null, so the next dust event tries again.
Ref<ParticleSystemHandler> FlyingCharacterAnimationCache::DustEffectHandler() {
    if (dustEffectHandler)
        return dustEffectHandler;
    dustEffectHandler = ParticleSystemManager::Instance()->CreateSystem(dustFXName, false, {}, {}, fxDustTransform);
    if (dustEffectHandler)
        dustEffectHandler->GetTransform()->SetLocalScale(Vector3::One() * fxDustScale);
    return dustEffectHandler;
}
