/*
 * Turns requests and interface clicks into single pulses or timed loops. The PlayVibration forms
 * meet in PulseOrLoop, which either starts BeginLoop or ends the loop and pulses once. While the
 * loop flag is set, Update counts down and sends the pulses, until the scheduler calls EndLoop.
 * Every pulse passes through TryPlayVibration, so turning either switch off also silences a loop
 * that is running.
 */
#include "core/vibration/VibrationManager.h"

#include "core/preferences/CustomPlayerPrefs.h"
#include "core/scheduling/Scheduler.h"
#include "core/vibration/VibrationSettings.h"
#include "engine/time/Time.h"
#include "platform/device/NxVibrationManager.h"
#include "ui/input/spxUIItem.h"

using namespace engine;

namespace {
constexpr const char* IS_VIBRATION_AVAILABLE_KEY = "is_vibration_available";
}

void VibrationManager::OnEnable() {
    Listen(spxUIItem::OnStaticClick, &VibrationManager::SpxUIItem_OnStaticClick);
}

bool VibrationManager::IsVibrationAvailable() const {
    // Counts as allowed until a choice has been stored.
    return CustomPlayerPrefs::GetBool(IS_VIBRATION_AVAILABLE_KEY, true);
}

void VibrationManager::SetIsVibrationAvailable(bool isAvailable) {
    CustomPlayerPrefs::SetBool(IS_VIBRATION_AVAILABLE_KEY, isAvailable);
}

void VibrationManager::TryPlayVibration(VibrationType type) const {
    if (type != VibrationType::None && isVibrationEnabled && IsVibrationAvailable())
        NxVibrationManager::PlayVibration(type);
}

void VibrationManager::PlayVibration(VibrationType type, float time, float delay) {
    PulseOrLoop(type, type, time, delay);
}

void VibrationManager::PlayVibration(const VibrationCustomSettingsInfo& vibrationInfo) {
    const AdditionalVibrationSettingsInfo& loop = vibrationInfo.additionalVibrationSettingsInfo;
    // The record has separate types for the pulse and the loop, and its loop time decides between
    // them: 0 gives the pulse.
    PulseOrLoop(vibrationInfo.eventVibrationType, loop.loopedCollisonVibrationType, loop.loopedCollisionVibrationTime,
                loop.loopedCollisionVibrationDelay);
}

void VibrationManager::PlayVibration(VibrationCustomTypes moment) {
    PlayVibration(VibrationSettings::Instance()->GetVibrationInfoByCustomType(moment));
}

void VibrationManager::PulseOrLoop(VibrationType pulse, VibrationType loop, float time, float delay) {
    // A request with a time also lands below when a loop is active, and then plays the pulse type
    // instead of a new loop.
    if (time != 0 && !isLoopedVibrationActive) {
        StartRoutine(BeginLoop(loop, time, delay));
        return;
    }
    EndLoop();
    TryPlayVibration(pulse);
}

Routine VibrationManager::BeginLoop(VibrationType type, float time, float delay) {
    co_await Wait::EndOfFrame();
    // Set only after the wait, so Update sends nothing for this loop in the frame that asked for
    // it.
    isLoopedVibrationActive = true;
    currentVibrationType = type;
    vibrationDelay = delay;
    Scheduler::Instance()->CallMethodWithDelay(this, {this, &VibrationManager::EndLoop}, time);
}

void VibrationManager::Update() {
    // A frame of zero length, as when time is stopped, must not pulse, or a spent countdown would
    // fire during a pause.
    if (!isLoopedVibrationActive || currentVibrationType == VibrationType::None || Time::DeltaTime() == 0)
        return;
    currentVibrationDelay -= Time::DeltaTime();
    if (currentVibrationDelay <= 0) {
        TryPlayVibration(currentVibrationType);
        // Starts again from the full delay and drops the overshoot. With a delay of 0.5 and frames
        // of 0.2 it goes 0.3, 0.1, -0.1, so a pulse comes every 0.6 seconds. A delay of 0 pulses
        // on every frame that has a length.
        currentVibrationDelay = vibrationDelay;
    }
}

void VibrationManager::SpxUIItem_OnStaticClick(UISoundType soundType) {
    if (soundType != UISoundType::None && soundType != UISoundType::SkipButton)
        PlayVibration(VibrationCustomTypes::ButtonUI);
}
