/*
 * Runs the result of a match through four phases: entrance, counting, counted and exit. Show lets
 * the base class work out the coins through the overridden InitializeCoins, then brings the
 * controls in one after another. Once the last step but one is over, StartCounting frees the
 * input, and Update fills the bar in small steps until SetCurrentProgress reaches the covered
 * share. Hide can come during any earlier phase: it cancels what is scheduled, sends the controls
 * out backwards and then hides the panel. The phase field ties this together and decides which
 * calls still count.
 */
#include "screens/ingame/GUILevelProgressPopup.h"

#include "core/Converter.h"
#include "core/audio/SoundManager.h"
#include "core/effects/ParticleSystemKeys.h"
#include "core/scheduling/Scheduler.h"
#include "core/text/LocalisationManager.h"
#include "core/text/LocalizationKeys.h"
#include "core/utility/CommonUtility.h"
#include "core/vibration/VibrationManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/RigCheck.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/time/Time.h"
#include "level/LevelManager.h"
#include "level/fruits/FruitLevel.h"
#include "level/generator/ObstacleGenerator.h"
#include "progression/stats/StatsManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "screens/ingame/AnchoredEffect.h"
#include "ui/GUIManager.h"
#include "ui/layout/GUIGroupAlignHelper.h"
#include "ui/layout/GUILayoutCell.h"
#include "ui/layout/GUILayouter.h"
#include "ui/sizing/spxSystem.h"
#include "ui/sprites/spxSprite.h"
#include "ui/text/spxTextMesh.h"

using namespace engine;

namespace {

// In feet; a fruit counts for as many as its level says.
struct Coverage {
    float covered = 0;
    float full = 0;
    const char* textKey = nullptr;
};

// Both kinds of level are brought to feet, so that one formula can pay for them. With fruits worth
// 20 feet each and 3 of 5 picked, the result is 60 of 100.
Coverage MeasureMatch() {
    const Ref<LevelManager> level = LevelManager::Instance();
    const Ref<ObstacleGenerator> generator = ObstacleGenerator::Instance();
    if (level->CurrentLevelType() == LevelType::Fruits) {
        const auto worth = static_cast<float>(generator->CurrentLevelInfo().As<FruitLevelInfo>()->EquivalentDistance());
        return {worth * static_cast<float>(generator->CurrentRotateParent()->PickedFruitsPerSession()),
                worth * static_cast<float>(generator->CurrentRoundSequence().Elements().size()),
                LocalizationKeys::FRUITCOUNT_PREFIX};
    }
    // A reached level returns this same value as its covered distance, so the ratio is exactly 1
    // and SetCurrentProgress can test for a full bar with ==.
    const auto full = static_cast<float>(generator->CurrentLevelInfo()->DistanceToFinish());
    // A penguin that bounces back behind the tee has covered nothing.
    return {level->IsLevelReached() ? full : std::max(Converter::MetersToFoots(level->Distance()), 0.0f), full,
            LocalizationKeys::DISTANCE_PREFIX};
}

void PlayOnceAt(std::string_view effect, Ref<Transform> anchor) {
    ParticleSystemManager::Instance()->PlaySystemOnce(effect, {}, {}, anchor);
}

} // namespace

void GUILevelProgressPopup::ControlsSettings::Describe(Fields<ControlsSettings>& fields) {
    fields.Add("control", &ControlsSettings::control).Required();
    fields.Add("curve", &ControlsSettings::curve);
    fields.Add("duration", &ControlsSettings::duration);
}

void GUILevelProgressPopup::Describe(Fields<GUILevelProgressPopup>& fields) {
    using Self = GUILevelProgressPopup;
    fields.Base<GUIMoneyOfflinePopup>();
    fields.Add("totalMoneyUpTime", &Self::totalMoneyUpTime);
    fields.Add("moneyUpDeltaTime", &Self::moneyUpDeltaTime);
    fields.Add("holeCounterLabel", &Self::holeCounterLabel).Required();
    fields.Add("distanceLabel", &Self::distanceLabel).Required();
    fields.Add("progressControlCell", &Self::progressControlCell).Required();
    fields.Add("progressRootCell", &Self::progressRootCell).Required();
    fields.Add("progressBorderCell", &Self::progressBorderCell).Required();
    fields.Add("rootLayouter", &Self::rootLayouter).Required();
    fields.Add("penguinTrailTransform", &Self::penguinTrailTransform).Required();
    fields.Add("penguinIconEffectTransform", &Self::penguinIconEffectTransform).Required();
    fields.Add("ownerEffectTransform", &Self::ownerEffectTransform).Required();
    fields.Add("confettiEffectParentTransform", &Self::confettiEffectParentTransform).Required();
    fields.Add("flagEffectParentTransform", &Self::flagEffectParentTransform).Required();
    fields.Add("fillProcessingSoundName", &Self::fillProcessingSoundName).Names("sounds");
    fields.Add("fillFinishedNotFullSoundName", &Self::fillFinishedNotFullSoundName).Names("sounds");
    fields.Add("fillFinishedFullSoundName", &Self::fillFinishedFullSoundName).Names("sounds");
    fields.Add("confitiSoundName", &Self::confitiSoundName).Names("sounds");
    fields.Add("coinsFixedMultiplierSprite", &Self::coinsFixedMultiplierSprite).Required();
    fields.Add("bearAnimation", &Self::bearAnimation).Required();
    fields.Add("soundsByEvents", &Self::soundsByEvents);
    fields.Add("positiveAnimations", &Self::positiveAnimations);
    fields.Add("negativeAnimations", &Self::negativeAnimations);
    fields.Add("abTestingMakeupRoot", &Self::abTestingMakeupRoot);
    fields.Add("nonAbTestingMakeupRoot", &Self::nonAbTestingMakeupRoot);
    fields.Add("controlsSettings", &Self::controlsSettings);
    fields.Add("flagControl", &Self::flagControl).Required();
}

void GUILevelProgressPopup::Validate(ContentCheck& check) const {
    GUIMoneyOfflinePopup::Validate(check);
    // ShowControlsSequence hangs its callback on the last step but one. With a single step nothing
    // would report, so the counting would never start and the panel would never hide.
    check.Require(controlsSettings.size() >= 2, "controlsSettings needs at least two steps");
    // Update divides one time by the other and then divides by the number of steps, so a zero in
    // either would break the count.
    check.Require(totalMoneyUpTime > 0 && moneyUpDeltaTime > 0, "the times of the count must be positive");
    for (const std::vector<std::string>* clips : {&positiveAnimations, &negativeAnimations}) {
        // PlayBearAnimation takes its counter modulo the size of the list, which must not be zero.
        check.Require(!clips->empty(), "the bear needs a clip for a win and one for a loss");
        for (const std::string& clip : *clips)
            RigCheck::RequireClip(check, bearAnimation, clip);
    }
    for (const SoundByAnimationEvent& sound : soundsByEvents)
        RigCheck::RequireEvent(check, bearAnimation, sound.eventName);
}

void GUILevelProgressPopup::Awake() {
    GUIMoneyOfflinePopup::Awake();
    alignHelpers = GetComponentsInChildren<GUIGroupAlignHelper>(true);
    // The helpers stay off until Show turns them on again.
    for (const Ref<GUIGroupAlignHelper>& helper : alignHelpers)
        helper->SetEnabled(false);
    // The input stays locked through the entrance; StartCounting gives it back.
    GUIManager::InputDisable(this);
}

void GUILevelProgressPopup::OnEnable() {
    // Clips are played unlooped, so the end of one has to start the next.
    Listen(bearAnimation->OnComplete, [this](const TrackEntry&) { PlayBearAnimation(); });
    Listen(bearAnimation->OnEvent, &GUILevelProgressPopup::BearAnimation_State_Event);
    GUIMoneyOfflinePopup::OnEnable();
}

void GUILevelProgressPopup::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    // Has to be chosen before the bear starts, since PlayBearAnimation reads only this list.
    currentAnimations = LevelManager::Instance()->IsLevelReached() ? positiveAnimations : negativeAnimations;
    for (const Ref<GUIGroupAlignHelper>& helper : alignHelpers)
        helper->SetEnabled(true);

    // A popup frees the input once it has shown, which may be before or after the entrance ends.
    const auto keepLockForEntrance = [this, onFinished](Ref<GUIControl> popup) {
        // If the base class reports during the entrance, the input it has just freed is locked
        // again. Once counting has begun, the lock is left alone.
        if (phase == Phase::Entrance)
            GUIManager::InputDisable(this);
        onFinished(popup);
    };
    // Must run before InitPopup: it calls InitializeCoins, which loads the distancePrefix that the
    // first label text needs.
    GUIMoneyOfflinePopup::Show({this, keepLockForEntrance}, immediately, delay, callInvokes);
    InitPopup();
    Scheduler::Instance()->CallMethodWithDelay(this, {this, &GUILevelProgressPopup::PlayBearAnimation}, ShowDuration());
    ShowControlsSequence({this, &GUILevelProgressPopup::StartCounting}, false);
}

// Replaces the base version without calling it, so the plain claim and skip buttons are not hidden
// here. With 75 of 100 feet covered and a score multiplier of 2, finishAmount is 0.75 and the
// coins are 150.
void GUILevelProgressPopup::InitializeCoins() {
    const Coverage match = MeasureMatch();
    distancePrefix = LocalisationManager::Instance()->GetTextByKey(match.textKey);
    finishAmount = match.covered / match.full;
    coins = TruncateToInt(match.full * finishAmount * LevelManager::Instance()->CurrentScoreMultiplierForLevel());
}

void GUILevelProgressPopup::InitializeMultipliedCoins() {
    GUIMoneyOfflinePopup::InitializeMultipliedCoins();
    // The base class leaves currentPopupInfo null when the content has no fitting entry; the
    // sprite then stays as it is.
    if (currentPopupInfo)
        coinsFixedMultiplierSprite->SetSprite(currentPopupInfo->spriteName);
}

void GUILevelProgressPopup::InitPopup() {
    const int level = StatsManager::GameStats().CurrentGenerationLevel();
    // Until the tutorial is finished, or while the level is not above zero, the label stays blank.
    const bool isNumbered = TutorialManager::Instance()->IsHitTutorialFinished() && level > 0;
    holeCounterLabel->SetText(isNumbered ? std::to_string(level) : "");
    distanceLabel->SetText("0" + distancePrefix);
    CommonUtility::SetObjectActive(abTestingMakeupRoot, true);
    CommonUtility::SetObjectActive(nonAbTestingMakeupRoot, false);

    CreateAnchoredEffect(ParticleSystemKeys::POPUP_PROGRESS_FLAG, true, flagEffectParentTransform);
    // Created here but kept inactive until the counting starts. StopCounting uses it without a
    // null check, so it has to exist before Hide is called.
    penguinTrail = CreateAnchoredEffect(ParticleSystemKeys::POPUP_PROGRESS_PENGUIN_TRAIL, true, penguinTrailTransform);
    penguinTrail->Owner()->SetActive(false);
}

// Each step starts when the one before it should be over. Durations of 0.3, 0.2 and 0.4 seconds
// give starts at 0, 0.3 and 0.5; reversed, they give 0, 0.4 and 0.6. In both directions the
// callback belongs to the second of the three, so it comes about when the last one starts.
void GUILevelProgressPopup::ShowControlsSequence(const Action<>& onNearlyOver, bool isReversed) {
    const std::size_t count = controlsSettings.size();
    float delay = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const ControlsSettings& step = controlsSettings[isReversed ? count - 1 - i : i];
        const Callback onMoved = [report = i + 2 == count ? onNearlyOver : nullptr](Ref<GUIControl>) { report(); };
        // Captures by value, because the call runs after this loop has ended.
        const auto move = [control = step.control, onMoved, isReversed] {
            if (isReversed)
                control->Hide(onMoved);
            else
                control->Show(onMoved);
        };
        step.control->SetTweensCurve(step.curve, step.duration);
        // Scheduled in the name of this popup, so that Hide can drop the entrance steps that have
        // not started yet.
        Scheduler::Instance()->CallMethodWithDelay(this, move, delay);
        delay += step.duration;
    }
}

void GUILevelProgressPopup::StartCounting() {
    // A control that was already moving when Hide came may still report here. The phase is Exit by
    // then, and the count must not begin.
    if (phase != Phase::Entrance)
        return;
    phase = Phase::Counting;
    GUIManager::InputEnable(this);
    VibrationManager::Instance()->PlayVibration(VibrationType::ImpactLight, totalMoneyUpTime);
    // The guid is kept because StopCounting needs it to end this sound.
    fillProcessingSoundGuid = SoundManager::Instance()->PlaySound(fillProcessingSoundName, true);
    penguinTrail->Owner()->SetActive(true);
    penguinTrail->Play();
}

void GUILevelProgressPopup::Update() {
    if (phase != Phase::Counting)
        return;
    currentCounterTime += Time::DeltaTime();
    if (currentCounterTime < moneyUpDeltaTime)
        return;
    // The time left over is dropped and a frame takes one step at most, so slow frames make the
    // count last longer than totalMoneyUpTime.
    currentCounterTime = 0;
    // The default times of 1 and 0.02 seconds give 50 steps, so a finishAmount of 0.75 grows by
    // 0.015 a step. With a finishAmount of 0 the first step already ends the count.
    currentProgressAmount += finishAmount / static_cast<float>(CeilToInt(totalMoneyUpTime / moneyUpDeltaTime));
    SetCurrentProgress(currentProgressAmount);
}

void GUILevelProgressPopup::SetCurrentProgress(float amount) {
    // The sum of the steps can overshoot finishAmount; the cap keeps that out of the bar and the
    // label.
    const float share = Clamp01(std::min(amount, finishAmount));
    // The cell is the empty part, so it shrinks as the share grows: at a share of 0.25 and a full
    // size of 400 it is 300 wide.
    progressControlCell->SetFixedSizeValue((1 - share) * ProgressControlCellMaxSize());
    rootLayouter->UpdateLayout();
    // Rounds up, so even a tiny share shows as 1, and 0.124 shows as 13.
    distanceLabel->SetText(std::to_string(CeilToInt(share * 100)) + distancePrefix);
    if (amount < finishAmount)
        return;

    phase = Phase::Counted;
    StopCounting();
    // The exact comparison works because the last step takes finishAmount itself, not the sum of
    // the steps, which could miss 1 by a rounding error.
    if (share == 1)
        CelebrateFullBar();
    // By now share is finishAmount clamped to 0 to 1, so this holds unless the clamp has changed
    // it.
    if (Approximately(share, finishAmount)) {
        PlayOnceAt(ParticleSystemKeys::POPUP_PROGRESS_PENGUIN, penguinIconEffectTransform);
        SoundManager::Instance()->PlaySound(fillFinishedNotFullSoundName);
    }
}

// Measured at the first use and then kept, so the layout updates during the count cannot change
// the scale of the bar. A root of 500 and a border of 100 leave 400.
float GUILevelProgressPopup::ProgressControlCellMaxSize() {
    if (!progressControlCellMaxSize)
        progressControlCellMaxSize = progressRootCell->ReceivedRect().width - progressBorderCell->ReceivedRect().width;
    return *progressControlCellMaxSize;
}

// Called at the end of the count and again by Hide, which may come before any counting, so it must
// not assume that the trail or the sound is running.
void GUILevelProgressPopup::StopCounting() {
    penguinTrail->Stop();
    penguinTrail->Owner()->SetActive(false);
    SoundManager::Instance()->StopSound(fillProcessingSoundGuid);
}

void GUILevelProgressPopup::CelebrateFullBar() {
    PlayOnceAt(ParticleSystemKeys::POPUP_PROGRESS_BAR, ownerEffectTransform);
    const auto throwConfetti = [this](const char* name, bool isLooped) {
        const Ref<ParticleSystemHandler> confetti = CreateAnchoredEffect(name, isLooped, confettiEffectParentTransform);
        // Half size on screens that are not retina.
        confetti->SetScaleChilds(spxSystem::IsRetina() ? 1 : 0.5f);
        confetti->Play();
    };
    throwConfetti(ParticleSystemKeys::RESULT_SCREEN_CONFETTI, false);
    throwConfetti(ParticleSystemKeys::RESULT_SCREEN_CONFETTI_AFTER, true);
    SoundManager::Instance()->PlaySound(fillFinishedFullSoundName);
    SoundManager::Instance()->PlaySound(confitiSoundName);
    flagControl->Show();
}

// Steps through the chosen clips in turn and starts over after the last: with three clips the
// order is 0, 1, 2, 0.
void GUILevelProgressPopup::PlayBearAnimation() {
    bearAnimation->SetAnimation(0, currentAnimations[animationCounter++ % currentAnimations.size()], false);
}

void GUILevelProgressPopup::BearAnimation_State_Event(const TrackEntry&, const ClipEvent& event) {
    for (const SoundByAnimationEvent& sound : soundsByEvents) {
        if (sound.eventName == event.name) {
            // The bear makes one sound at a time; a new event cuts off the sound before it.
            SoundManager::Instance()->StopSound(bearSoundGuid);
            bearSoundGuid = SoundManager::Instance()->PlaySound(sound.AudioKey());
        }
    }
}

// The base handler pays and calls the virtual Hide, so the exit has already begun when the coins
// start to fly.
void GUILevelProgressPopup::ClaimButton_OnClick() {
    GUIMoneyOfflinePopup::ClaimButton_OnClick();
    ProposalManager::Instance()->ClaimMoneyFlyingCoins(false);
}

void GUILevelProgressPopup::ClaimXButton_OnClick() {
    GUIMoneyOfflinePopup::ClaimXButton_OnClick();
    ProposalManager::Instance()->ClaimMoneyFlyingCoins(true);
}

void GUILevelProgressPopup::TouchManager_AndroidEscapeEvent() {
    // This path does not go through the button listeners of the base class, so it needs its own
    // check; a second press during the exit would pay again.
    if (!IsLeaving())
        ClaimButton_OnClick();
}

void GUILevelProgressPopup::Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    // Sets the phase and drops a repeated call together with its onFinished. IsLeaving reads this
    // phase, since the base Hide starts only after the controls have left, and a claim in between
    // would pay twice.
    if (std::exchange(phase, Phase::Exit) == Phase::Exit)
        return;
    GUIManager::InputDisable(this);
    StopCounting();
    // Has to come before ShowControlsSequence, which schedules the exit steps for the same target.
    // It also stops a bear start that is still waiting.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    // Names the base class on purpose: a plain Hide would come back to this method and return at
    // once, as the phase is already Exit.
    const Action<> hidePanel = {this,
                                [=, this] { GUIMoneyOfflinePopup::Hide(onFinished, immediately, delay, callInvokes); }};
    if (immediately)
        hidePanel();
    else
        ShowControlsSequence(hidePanel, true);
}
