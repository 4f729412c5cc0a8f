/*
 * Plays a preset vibration through Java once the player's choice, the settings' switch and the
 * preset itself all allow it.
 */
#include "platform/device/NxVibrationManager.h"

#include "core/preferences/CustomPlayerPrefs.h"
#include "platform/bridge/NxAndroidJavaSingletone.h"
#include "platform/device/NxVibrationSettings.h"

using namespace engine;

namespace {

constexpr auto METHOD_PLAY_VIBRATION = "NxVibrationManagerPlayVibration";
constexpr auto VIBRATION_KEY = "Vibration";

} // namespace

void NxVibrationManager::PlayVibration(VibrationType type) {
    // None leaves here, before a preset is looked up for it.
    if (!IsVibrationEnabled() || type == VibrationType::None)
        return;
    const Ref<NxVibrationSettings> settings = NxVibrationSettings::Instance();
    if (!settings->IsVibrationOn())
        return;
    const AndroidVibrationPreset& preset = settings->GetAndroidVibrationPreset(type);
    if (!preset.disabled)
        NxAndroidJavaSingletone<NxVibrationManager>::CallStatic(
            METHOD_PLAY_VIBRATION, {preset.milliseconds, preset.amplitude, preset.lowAmplitude});
}

bool NxVibrationManager::IsVibrationEnabled() {
    // The default of true leaves vibration on for a player who has never chosen. The setter must
    // use the same key.
    return CustomPlayerPrefs::GetBool(VIBRATION_KEY, true);
}

void NxVibrationManager::SetIsVibrationEnabled(bool isEnabled) {
    CustomPlayerPrefs::SetBool(VIBRATION_KEY, isEnabled);
}
