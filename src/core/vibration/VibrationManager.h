#pragma once

#include "core/singletons/SingletonComponent.h"
#include "core/vibration/VibrationType.h"
#include "ui/input/UISoundType.h"

struct VibrationCustomSettingsInfo;

// Plays single pulses and loops of pulses, when the player allows it.
class VibrationManager : public SingletonComponent<VibrationManager> {
public:
    // The player's stored switch.
    bool IsVibrationAvailable() const;
    void SetIsVibrationAvailable(bool isAvailable);
    // The game's own switch.
    bool IsVibrationEnabled() const { return isVibrationEnabled; }
    void SetIsVibrationEnabled(bool isEnabled) { isVibrationEnabled = isEnabled; }

    // One pulse, which leaves a running loop alone.
    void TryPlayVibration(VibrationType type) const;
    // One pulse; or, given a time, a pulse every `delay` for that long, from the end of the frame. Any request made
    // during a loop ends it and gives one pulse.
    void PlayVibration(VibrationType type, float time = 0, float delay = 0);
    void PlayVibration(const VibrationCustomSettingsInfo& vibrationInfo);
    // As VibrationSettings has it for that moment.
    void PlayVibration(VibrationCustomTypes moment);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void PulseOrLoop(VibrationType pulse, VibrationType loop, float time, float delay);
    engine::Routine BeginLoop(VibrationType type, float time, float delay);
    void EndLoop() { isLoopedVibrationActive = false; }

    void SpxUIItem_OnStaticClick(UISoundType soundType);

    VibrationType currentVibrationType = VibrationType::None;
    float currentVibrationDelay = 0; // seconds until the next pulse
    float vibrationDelay = 0;
    bool isLoopedVibrationActive = false;
    bool isVibrationEnabled = true;
};
