#pragma once

#include "core/singletons/ScriptableSingleton.h"
#include "core/vibration/VibrationType.h"

struct AndroidVibrationPreset {
    static void Describe(engine::Fields<AndroidVibrationPreset>& fields);

    VibrationType type = VibrationType::None;
    std::int64_t milliseconds = 0;
    int amplitude = 0;
    bool lowAmplitude = false;
    bool disabled = false;
};

// How long and how hard each kind of haptic is.
class NxVibrationSettings : public ScriptableSingleton<NxVibrationSettings> {
public:
    using Presets = std::map<VibrationType, AndroidVibrationPreset>;

    NxVibrationSettings();
    static void Describe(engine::Fields<NxVibrationSettings>& fields);

    bool IsVibrationOn() const { return isVibrationOn; }
    // These throw for a type that is listed twice, and the last for one that is not listed.
    void SetDefaultAndroidPresets();
    const Presets& DefaultAndroidPresets();
    const AndroidVibrationPreset& GetAndroidVibrationPreset(VibrationType type);

private:
    bool isVibrationOn = true;
    std::vector<AndroidVibrationPreset> vibrationSettingsList;

    Presets defaultAndroidPresets;
};
