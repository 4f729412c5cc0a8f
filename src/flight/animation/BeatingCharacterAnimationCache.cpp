/*
 * Plays the character's animations by type and turns the skeleton's signals into game events.
 * SetAnimation starts a type at once and AddAnimation queues one behind it; both look up the clip
 * and give a null entry when there is none. The methods for arrivals and for raising the bat start
 * or remember a type, and Skeleton_OnComplete compares the finished clip with those types to tell
 * which event is due. Completion of the raising animation unlocks the aim controls, and a swing
 * locks them again.
 */
#include "flight/animation/BeatingCharacterAnimationCache.h"

#include "core/audio/SoundManager.h"
#include "core/scheduling/Scheduler.h"
#include "core/utility/ArrayExtention.h"
#include "core/vibration/VibrationManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/RigCheck.h"
#include "flight/looks/BatInUse.h"
#include "progression/bats/BitInfo.h"
#include "progression/bats/BitManager.h"
#include "screens/rewards/bats/GUIBitsChoosingPopup.h"

using namespace engine;

using ArrayExtention::FindBy;

namespace {

// How long an arrival must be watched before it may be skipped.
constexpr float ARRIVAL_SKIP_DELAY = 1; // seconds

} // namespace

void BeatingCharacterAnimationCache::Describe(Fields<BeatingCharacterAnimationCache>& fields) {
    fields.Base<CharacterAnimator>();
    fields.Add("aimAnimations", &BeatingCharacterAnimationCache::aimAnimations);
    fields.Add("appearInGameAnimations", &BeatingCharacterAnimationCache::appearInGameAnimations).Required();
    fields.Add("appearShakeSettings", &BeatingCharacterAnimationCache::appearShakeSettings);
    fields.Add("appearAimAnimationType", &BeatingCharacterAnimationCache::appearAimAnimationType);
    fields.Add("hitAnimationTypes", &BeatingCharacterAnimationCache::hitAnimationTypes);
    fields.Add("hitBeatingTypes", &BeatingCharacterAnimationCache::hitBeatingTypes).Required();
    fields.Add("chameleonAnimationType", &BeatingCharacterAnimationCache::chameleonAnimationType);
    fields.Add("nonChameleonAnimationType", &BeatingCharacterAnimationCache::nonChameleonAnimationType);
    fields.Add("upgradeAnimation", &BeatingCharacterAnimationCache::upgradeAnimation);
    fields.Add("maxUpgradesFXCount", &BeatingCharacterAnimationCache::maxUpgradesFXCount);
    fields.Add("batEffectParentTransform", &BeatingCharacterAnimationCache::batEffectParentTransform).Required();
    fields.Add("fxTransformByType", &BeatingCharacterAnimationCache::fxTransformByType);
    fields.Add("eventTypeByNames", &BeatingCharacterAnimationCache::eventTypeByNames);
    fields.Add("bodtyFunction", &BeatingCharacterAnimationCache::bodtyFunction);
    fields.Add("forceFactorToStartVibrationAnimation",
               &BeatingCharacterAnimationCache::forceFactorToStartVibrationAnimation);
    fields.Add("vibrationByForceSettings", &BeatingCharacterAnimationCache::vibrationByForceSettings);
    fields.Add("shitAnimationTemplate", &BeatingCharacterAnimationCache::shitAnimationTemplate).Required();
    fields.Add("shitAnchor", &BeatingCharacterAnimationCache::shitAnchor).Required();
    fields.Add("shitAppearAnimationName", &BeatingCharacterAnimationCache::shitAppearAnimationName);
    fields.Add("shitIdleAnimationName", &BeatingCharacterAnimationCache::shitIdleAnimationName);
    fields.Add("timeToApeearShit", &BeatingCharacterAnimationCache::timeToApeearShit);
    fields.Add("shitSound", &BeatingCharacterAnimationCache::shitSound).Names("sounds");
}

void BeatingCharacterAnimationCache::Validate(ContentCheck& check) const {
    CharacterAnimator::Validate(check);
    for (const EventTypeByName& event : eventTypeByNames)
        RigCheck::RequireEvent(check, characterAnimation, event.eventName);
    RigCheck::RequireClip(check, shitAnimationTemplate, shitAppearAnimationName);
    RigCheck::RequireClip(check, shitAnimationTemplate, shitIdleAnimationName);
    // When isAllowedComeFromRight is set, ChooseComeIn leaves out the previous way. With a single
    // entry, the second such arrival would have nothing to choose from.
    check.Require(appearInGameAnimations.size() > 1, "he needs two ways to come back, since he never repeats one");
    // The whole sequence counts, not each clip: a Beat in one of two clips passes, while a Beat in
    // both makes two and fails.
    for (const BeatingTypeHitSettings& hit : hitBeatingTypes)
        check.Require(CountBeats(hit.hitType) == 1, "the swing " + EnumName(hit.hitType) + " must carry one Beat");
}

// Adds up the Beat events in the clips of a swing. An unknown swing or a lacking skeleton gives 0,
// and a clip that is not found adds nothing, so Validate reports these cases too.
int BeatingCharacterAnimationCache::CountBeats(BeatingType beatType) const {
    const auto* swing = FindBy(hitAnimationTypes, &BeatingAnimationSequence::beatingType, beatType);
    if (!swing || !characterAnimation)
        return 0;
    int beats = 0;
    for (const AnimationType step : swing->sequence)
        if (const Clip* clip = characterAnimation->FindClip(ClipName(step)))
            for (const ClipEvent& event : clip->Events())
                beats += EventTypeOf(event) == EventTypes::Beat;
    return beats;
}

void BeatingCharacterAnimationCache::OnEnable() {
    Listen(characterAnimation->OnStart, &BeatingCharacterAnimationCache::Skeleton_OnStart);
    Listen(characterAnimation->OnComplete, &BeatingCharacterAnimationCache::Skeleton_OnComplete);
    Listen(characterAnimation->OnEvent, &BeatingCharacterAnimationCache::Skeleton_OnEvent);
    Listen(BitManager::OnBitChanged, &BeatingCharacterAnimationCache::SkinWhereChanged);
    Listen(GUIBitsChoosingPopup::OnNewBitSelected,
           &BeatingCharacterAnimationCache::GUIBitsChoosingPopup_OnNewBitSelected);
    // The aim stays locked after each enabling until the raising animation completes and
    // OnAimRaised opens it.
    isAllowedToPlayControlAnimations = false;
}

void BeatingCharacterAnimationCache::Start() {
    // OnBitChanged tells only of later changes, so the current bat is put on here.
    SkinWhereChanged();
}

void BeatingCharacterAnimationCache::SkinWhereChanged() {
    // The colour animation gets a track of its own, so it can run beside the body's animation
    // without replacing it.
    BatInUse::Wear(*characterAnimation, *BitManager::Instance()->CurrentBitInfo(), chameleonAnimationType,
                   nonChameleonAnimationType,
                   [this](AnimationType type, bool loops) { SetAnimation(type, loops, COLOR_TRACK); });
}

void BeatingCharacterAnimationCache::GUIBitsChoosingPopup_OnNewBitSelected() {
    // Choosing bats quickly does not restart the joy. Once the queued Idle starts,
    // Skeleton_OnStart changes the remembered type and the next choice can play it again.
    if (lastPlayedAnimationType == AnimationType::IdleJoy)
        return;
    SetAnimation(AnimationType::IdleJoy, false);
    AddAnimation(AnimationType::Idle, true);
}

HistoryIdleType BeatingCharacterAnimationCache::HistoryTypeByAnimationType(AnimationType type) const {
    const auto* story = FindBy(animationsByHistory, &AnimationTypeByHistory<AnimationType>::animationType, type);
    return story ? story->historyIdleType : HistoryIdleType::None;
}

BeatingCharacterAnimationCache::Entry BeatingCharacterAnimationCache::SetAnimation(AnimationType type, bool isLooped,
                                                                                   int track) {
    if (type == AnimationType::AimGolf)
        StopAllSounds();
    if (const HistoryIdleType story = HistoryTypeByAnimationType(type); story != HistoryIdleType::None)
        OnStartPlayingHistoryAnimation.Raise(story);
    // Raised for each type that is not a story, whether or not one was running, so listeners must
    // expect it without a story before it.
    if (!IsHistoryAnimation(type))
        OnHistoryAnimationEnded.Raise();
    // The type is remembered before the clip is looked up, so it changes even when there is no
    // clip to play.
    RememberAsLast(type);
    const Clip* clip = AnimationByType(type);
    return clip ? characterAnimation->SetAnimation(track, *clip, isLooped) : nullptr;
}

// Queues a clip without raising story events or changing the remembered type. Skeleton_OnStart
// remembers the type and plays its sounds when the clip's turn comes.
BeatingCharacterAnimationCache::Entry BeatingCharacterAnimationCache::AddAnimation(AnimationType type, bool isLooped,
                                                                                   float delay, int track) {
    const Clip* clip = AnimationByType(type);
    return clip ? characterAnimation->AddAnimation(track, *clip, isLooped, delay) : nullptr;
}

void BeatingCharacterAnimationCache::ClearTrack(int track) {
    characterAnimation->ClearTrack(track);
}

void BeatingCharacterAnimationCache::RememberAsLast(AnimationType type) {
    // The colour runs beside the body's animation. Remembering it would hide what the body is
    // doing from the checks on the last type, such as the one for IdleJoy.
    if (type != AnimationType::NonChameleonColor)
        lastPlayedAnimationType = type;
}

void BeatingCharacterAnimationCache::RaiseLater(Event<>& event, float delay) {
    // The event is captured by reference and must still exist when the delay ends, so pass a
    // member of this object and not a local one.
    Scheduler::Instance()->CallMethodWithDelay(
        this, [&event] { event.Raise(); }, delay);
}

void BeatingCharacterAnimationCache::PlaySpecialIdleAnimation(CharacterInteractType type) {
    SetAnimation(NextJoke(type), false);
    AddAnimation(mainIdle, true);
}

void BeatingCharacterAnimationCache::PlayUpgradeAnimation(bool playAnimation, bool playVFX) {
    if (playAnimation)
        SetAnimation(upgradeAnimation, false);
    if (playVFX)
        PlayUpgradeFXes();
}

// Starts the arrival in the level and returns its length, so a caller can wait for it. With
// isImmediatelly nothing is played and the length is 0, but the permission to skip is still
// raised, with no delay. Beside the bear the character jumps, and the skip is allowed only after
// the full jump; other arrivals allow it after ARRIVAL_SKIP_DELAY.
float BeatingCharacterAnimationCache::PlayComeInAnimation(bool isBearShowed, bool isAllowedComeFromRight,
                                                          bool isImmediatelly) {
    float length = 0;
    float skipDelay = 0;
    if (!isImmediatelly) {
        // Remembered so that Skeleton_OnComplete can raise OnEndedAppearInGame when this clip
        // ends.
        lastAppearAnimation = isBearShowed ? AnimationType::Jump : ChooseComeIn(isAllowedComeFromRight);
        SetAnimation(lastAppearAnimation, false);
        length = AnimationDuration(lastAppearAnimation);
        skipDelay = isBearShowed ? length : ARRIVAL_SKIP_DELAY;
    }
    characterAnimation->Advance(0);
    RaiseLater(OnAllowToSkipAppearInGame, skipDelay);
    return length;
}

BeatingCharacterAnimationType BeatingCharacterAnimationCache::ChooseComeIn(bool isAllowedComeFromRight) {
    std::vector<AnimationType> candidates;
    for (const auto& [type, isAllowedToAppearWithObstacle] : appearInGameAnimations)
        if (!isAllowedComeFromRight || (isAllowedToAppearWithObstacle && type != prevComeInAnimation))
            candidates.push_back(type);
    prevComeInAnimation = ArrayExtention::RandomObject(candidates);
    return prevComeInAnimation;
}

void BeatingCharacterAnimationCache::PlayWaitFlamingoAnimation() {
    SetAnimation(AnimationType::WaitingFlamingo, true);
    // The waiting loops and has no end to wait for, so the skip is allowed with no delay.
    RaiseLater(OnAllowToSkipAppearInMenu, 0);
}

void BeatingCharacterAnimationCache::PlayTakeFlamingo() {
    // Skeleton_OnComplete compares the finished clip with this type to raise OnEndedAppearInMenu.
    lastPlayedComeInGameAnimationType = AnimationType::TakeFlamigoProcessing;
    SetAnimation(lastPlayedComeInGameAnimationType, false);
}

void BeatingCharacterAnimationCache::PlayComeInByCarAnimation() {
    lastPlayedComeInGameAnimationType = AnimationType::AppearGolfcart;
    SetAnimation(lastPlayedComeInGameAnimationType, false);
    characterAnimation->Advance(0);
    RaiseLater(OnAllowToSkipAppearInMenu, ARRIVAL_SKIP_DELAY);
}

void BeatingCharacterAnimationCache::PlayAppearHitAnimation() {
    // When this clip completes, Skeleton_OnComplete calls OnAimRaised, which opens the aim
    // controls while the queued idle loops.
    SetAnimation(appearAimAnimationType, false);
    AddAnimation(AnimationType::AimIdleGolfStart, true);
}

void BeatingCharacterAnimationCache::PlayBeatAnimation(float forceFactor) {
    const auto strongest = static_cast<float>(hitBeatingTypes.size() - 1);
    // The product is cut down to a whole index, so the last swing needs the full force. With four
    // swings a factor of 0.7 gives 2.1 and so index 2, and 0.99 gives 2.97 and still index 2.
    const BeatingTypeHitSettings& hit = hitBeatingTypes.at(static_cast<std::size_t>(strongest * Clamp01(forceFactor)));
    PlayHitAnimationByBeatType(hit.hitType);
    VibrationManager::Instance()->PlayVibration(hit.vibrationType);
    SoundManager::Instance()->PlaySound(hit.soundName);
}

void BeatingCharacterAnimationCache::PlayHitAnimationByBeatType(BeatingType beatType) {
    // The aim is locked, the gag put away and the held poses cleared before the swing starts;
    // otherwise they would go on acting over it. This happens even when no swing is found for the
    // type.
    ResetAppearHitAnimationParams();
    HideGag();
    ClearAimTracks();
    const auto* swing = FindBy(hitAnimationTypes, &BeatingAnimationSequence::beatingType, beatType);
    if (!swing)
        return;
    // The sequence must not be empty. For the types in hitBeatingTypes the rule of one Beat in
    // Validate ensures this.
    SetAnimation(swing->sequence.front(), false);
    for (const AnimationType step : std::span(swing->sequence).subspan(1))
        AddAnimation(step, false);
    AddAnimation(mainIdle, true);
}

// Runs for queued clips as well as for those set directly, which keeps the remembered type and the
// sounds in step with what is really playing.
void BeatingCharacterAnimationCache::Skeleton_OnStart(const TrackEntry& entry) {
    const AnimationType type = TypeByAnimation(entry.clip);
    RememberAsLast(type);
    PlaySoundsOf(type);
}

void BeatingCharacterAnimationCache::Skeleton_OnComplete(const TrackEntry& entry) {
    const AnimationType type = TypeByAnimation(entry.clip);
    // This looks at the type that started last, not the one that has finished, so it has to come
    // before PlayIdleAnimation below.
    if (IsHistoryAnimation(lastPlayedAnimationType))
        OnHistoryAnimationEnded.Raise();
    // These checks are separate because one clip can meet several. The end of
    // TakeFlamigoProcessing brings back the idle, can end the arrival in the menu and then also
    // reaches OnFlamingoTaked.
    if (type == AnimationType::TakeFlamigoProcessing || type == upgradeAnimation)
        PlayIdleAnimation();
    if (type == lastAppearAnimation)
        OnEndedAppearInGame.Raise();
    if (type == lastPlayedComeInGameAnimationType)
        OnEndedAppearInMenu.Raise();

    // Here at most one branch runs, and the raising animation is tested first: if it is also
    // listed in aimAnimations, it opens the controls and does not raise OnAimAnimationEnded.
    if (type == appearAimAnimationType)
        OnAimRaised();
    else if (ArrayExtention::ArrayContains(aimAnimations, type))
        OnAimAnimationEnded.Raise();
    else if (type == AnimationType::TakeFlamigoProcessing)
        OnFlamingoTaked.Raise();
}
