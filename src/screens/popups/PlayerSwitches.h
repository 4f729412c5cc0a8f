#pragma once

#include <string>

// The switches for music, sounds and vibration, as they stood at one moment.
struct PlayerSwitches {
    static PlayerSwitches Current();

    // The theme starts when the switch lets music be heard again.
    static void FlipMusic(const char* theme);
    static void FlipSounds(const char* theme);
    static void FlipVibration();
    // "Music on".
    static std::string Caption(const char* nameKey, bool isOn);

    // Tells the analytics which have been turned off since that moment.
    void ReportTurnedOff() const;

    bool isMusicEnabled = false;
    bool isSoundEnabled = false;
    bool isVibrationEnabled = false;
};
