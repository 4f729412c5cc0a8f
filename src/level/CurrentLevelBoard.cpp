/*
 * Stages the entrance of the level sign. Init sets the number and hides the shadow, and must come
 * before Show. Show either puts the board straight into its final place or starts a chain through
 * the Scheduler: a wait, Drop, the length of the tween, then Land with its effects. Only Land
 * raises OnBoardAppeared and marks the new level as shown, so an immediate show does neither.
 */
#include "level/CurrentLevelBoard.h"

#include "core/audio/SoundManager.h"
#include "core/effects/ParticleSystemManager.h"
#include "core/scheduling/Scheduler.h"
#include "core/tweens/TransformTweens.h"
#include "core/vibration/VibrationManager.h"
#include "engine/skeleton/Skeleton.h"
#include "flight/camera/CameraController.h"
#include "progression/stats/StatsManager.h"
#include "ui/text/spxTextMesh.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr std::string_view APPEAR_ANIMATION = "appear";
constexpr std::string_view IDLE_ANIMATION = "idle";

} // namespace

void CurrentLevelBoard::Describe(Fields<CurrentLevelBoard>& fields) {
    fields.Base<BaseObject>();
    fields.Add("boardAnimation", &CurrentLevelBoard::boardAnimation).Required();
    fields.Add("label", &CurrentLevelBoard::label).Required();
    fields.Add("positionTweener", &CurrentLevelBoard::positionTweener).Required();
    fields.Add("shadow", &CurrentLevelBoard::shadow).Required();
    fields.Add("stickTransform", &CurrentLevelBoard::stickTransform).Required();
    fields.Add("appearDelay", &CurrentLevelBoard::appearDelay);
    fields.Add("appearSoundName", &CurrentLevelBoard::appearSoundName).Names("sounds");
    fields.Add("shakeSettings", &CurrentLevelBoard::shakeSettings);
    fields.Add("appearVibrationType", &CurrentLevelBoard::appearVibrationType);
}

void CurrentLevelBoard::OnDisable() {
    // An entrance that was cut short must not go on when the board next leaves its pool.
    positionTweener->SetEnabled(false);
    // Drop and Land are scheduled with this board as the target, so one call cancels whichever is
    // still waiting. InstanceIfExist allows for a scheduler that is not there, and avoids asking
    // for one while the board is being disabled.
    if (const Ref<Scheduler> scheduler = Scheduler::InstanceIfExist())
        scheduler->UnscheduleAllMethodForTarget(this);
}

void CurrentLevelBoard::Init(int level) {
    // Levels count from 0 but are shown from 1, so level 0 reads LEVEL 1.
    label->SetText(fmt::format("{0} {1}", "LEVEL", level + 1));
    shadow->SetActive(false);
    positionTweener->SetBeginStateImmediately();
}

void CurrentLevelBoard::Show(bool immediately) {
    if (immediately) {
        positionTweener->SetEndStateImmediately();
        shadow->SetActive(true);
        StandIdle();
    } else {
        positionTweener->SetBeginStateImmediately();
        // The board waits at its start position for appearDelay, 0.8 seconds unless content sets
        // another value.
        Scheduler::Instance()->CallMethodWithDelay(this, {this, &CurrentLevelBoard::Drop}, appearDelay);
    }
}

void CurrentLevelBoard::StandIdle() {
    boardAnimation->SetAnimation(0, IDLE_ANIMATION, false);
    // Advancing by zero applies the pose just set without moving time on.
    boardAnimation->Advance(0);
}

void CurrentLevelBoard::Drop() {
    positionTweener->SetEndState();
    StandIdle();
    // Land has to coincide with the end of the tween, so the delay includes its time scale: a
    // duration of 0.5 with a scale of 2 waits 1 second.
    Scheduler::Instance()->CallMethodWithDelay(this, {this, &CurrentLevelBoard::Land},
                                               positionTweener->duration * positionTweener->scaleDuration);
}

void CurrentLevelBoard::Land() {
    PlayAppearResultFxes();
    boardAnimation->SetAnimation(0, APPEAR_ANIMATION, false);
    // Queued behind the appear animation on the same track, so idle takes over when that one ends.
    boardAnimation->AddAnimation(0, IDLE_ANIMATION, true);
    OnBoardAppeared.Raise(this);
    shadow->SetActive(true);
}

void CurrentLevelBoard::PlayAppearResultFxes() {
    // Set on landing and not in Show, so an entrance cancelled by OnDisable does not count as
    // seen.
    StatsManager::GameStats().IsNewLevelShowed.Set(true);
    SoundManager::Instance()->PlaySound(appearSoundName);
    ParticleSystemManager::Instance()->PlaySystemOnce("FX_CurrentLevelBoard_stick", stickTransform->Position(), {},
                                                      stickTransform, TransformMode::World, false);
    CameraController::Instance()->ShakeCamera(shakeSettings);
    VibrationManager::Instance()->TryPlayVibration(appearVibrationType);
    VibrationManager::Instance()->PlayVibration(VibrationCustomTypes::Leaderboard);
}
