#pragma once

#include "core/vibration/VibrationType.h"

// Plays the haptic presets of NxVibrationSettings.
class NxVibrationManager {
public:
    static void Initialize() {}
    // Throws for a type without a preset.
    static void PlayVibration(VibrationType type);

    static bool IsVibrationEnabled();
    static void SetIsVibrationEnabled(bool isEnabled);
    static bool IsAnyVibrationAvailable() { return true; }
    // Whether the device has a pattern of its own for the type; presets stand in for all of them.
    static bool IsVibrationAvailable(VibrationType /*type*/) { return false; }
};
