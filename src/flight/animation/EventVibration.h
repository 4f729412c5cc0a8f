#pragma once

#include "core/vibration/VibrationManager.h"
#include "core/vibration/VibrationSettings.h"

// The pulse of an event in the bear's or the cart's clips, and the rumble that may follow it.
inline void PlayEventVibration(const VibrationBearEventsSettingsInfo& info) {
    const engine::Ref<VibrationManager> vibration = VibrationManager::Instance();
    vibration->PlayVibration(info.eventVibrationType);
    const AdditionalVibrationSettingsInfo& loop = info.additionalVibrationSettingsInfo;
    if (loop.loopedCollisonVibrationType != VibrationType::None && loop.loopedCollisionVibrationTime != 0)
        vibration->PlayVibration(loop.loopedCollisonVibrationType, loop.loopedCollisionVibrationTime,
                                 loop.loopedCollisionVibrationDelay);
}
