/*
 * Reads and flips the music, sound and vibration settings held by their managers, and can freeze
 * them in a small value for later comparison. The flips act on the managers directly, so a
 * PlayerSwitches taken earlier keeps its old state, which is what ReportTurnedOff relies on.
 */
#include "screens/popups/PlayerSwitches.h"

#include "core/audio/SoundManager.h"
#include "core/text/LocalisationManager.h"
#include "core/text/LocalizationKeys.h"
#include "core/vibration/VibrationManager.h"
#include "platform/analytics/AnalyticsKeys.h"
#include "progression/stats/AnalyticsStatistics.h"

using namespace engine;

PlayerSwitches PlayerSwitches::Current() {
    // The values are matched to the fields by position, so this order must follow the declaration:
    // music, sounds, vibration.
    return {SoundManager::Instance()->IsMusicEnabled(), SoundManager::Instance()->IsSoundsEnabled(),
            VibrationManager::Instance()->IsVibrationAvailable()};
}

void PlayerSwitches::FlipMusic(const char* theme) {
    const Ref<SoundManager> sounds = SoundManager::Instance();
    sounds->SetIsMusicEnabled(!sounds->IsMusicEnabled());
    if (sounds->IsMusicEnabled())
        sounds->PlayMusic(theme);
}

void PlayerSwitches::FlipSounds(const char* theme) {
    const Ref<SoundManager> sounds = SoundManager::Instance();
    sounds->SetIsSoundsEnabled(!sounds->IsSoundsEnabled());
    // Turning sounds back on restarts the theme, but not while the music switch is off.
    if (sounds->IsSoundsEnabled() && sounds->IsMusicEnabled())
        sounds->PlayMusic(theme);
}

void PlayerSwitches::FlipVibration() {
    const Ref<VibrationManager> vibration = VibrationManager::Instance();
    vibration->SetIsVibrationAvailable(!vibration->IsVibrationAvailable());
}

std::string PlayerSwitches::Caption(const char* nameKey, bool isOn) {
    const char* stateKey = isOn ? LocalizationKeys::BUTTON_POSTFIX_ON : LocalizationKeys::BUTTON_POSTFIX_OFF;
    return LocalisationManager::LocalizedStringOrSource(nameKey) + " " +
           LocalisationManager::LocalizedStringOrSource(stateKey);
}

// Compares the end states and ignores the steps between: on, off, on reports nothing, and neither
// does a switch that was already off at the start.
void PlayerSwitches::ReportTurnedOff() const {
    const PlayerSwitches now = Current();
    if (isMusicEnabled && !now.isMusicEnabled)
        AnalyticsStatistics::SendGameEvent(AnalyticsKeys::MUSIC_OFF);
    if (isSoundEnabled && !now.isSoundEnabled)
        AnalyticsStatistics::SendGameEvent(AnalyticsKeys::SOUNDS_OFF);
    if (isVibrationEnabled && !now.isVibrationEnabled)
        AnalyticsStatistics::SendGameEvent(AnalyticsKeys::VIBRATION_OFF);
}
