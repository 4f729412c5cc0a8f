/*
 * Holds the built-in table of haptic presets and answers lookups by vibration type. The
 * constructor fills a list, and the first lookup turns that list into a map, which later lookups
 * read. The map works as a cache: Describe leaves it out, and a change to the list shows in it
 * only after SetDefaultAndroidPresets runs again.
 */
#include "platform/device/NxVibrationSettings.h"

#include <stdexcept>

using namespace engine;

void AndroidVibrationPreset::Describe(Fields<AndroidVibrationPreset>& fields) {
    fields.Add("type", &AndroidVibrationPreset::type);
    fields.Add("milliseconds", &AndroidVibrationPreset::milliseconds);
    fields.Add("amplitude", &AndroidVibrationPreset::amplitude);
    fields.Add("lowAmplitude", &AndroidVibrationPreset::lowAmplitude);
    fields.Add("disabled", &AndroidVibrationPreset::disabled);
}

NxVibrationSettings::NxVibrationSettings() {
    using enum VibrationType;
    // The columns follow the field order of the struct: type, milliseconds, amplitude,
    // lowAmplitude. A row of three values leaves lowAmplitude false, so {ImpactHeavy, 35, 200}
    // lasts 35 milliseconds at amplitude 200.
    vibrationSettingsList = {
        {Pop, 15, 10, true},
        {Peek, 15, 10, true},
        {NotificationError, 15, 20, true},
        {NotificationSuccess, 15, 20, true},
        {NotificationWarning, 15, 20, true},
        {ImpactLight, 10, 25, true},
        {ImpactMedium, 15, 100},
        {ImpactHeavy, 35, 200},
        {Selection, 15, 15, true},
        {Failed, 150, 70},
        {Cancel, 50, 70},
        {TryAgain, 150, 50},
        {Standard, 150, 50},
        {Alert, 150, 50},
    };
}

void NxVibrationSettings::Describe(Fields<NxVibrationSettings>& fields) {
    fields.Add("isVibrationOn", &NxVibrationSettings::isVibrationOn);
    fields.Add("vibrationSettingsList", &NxVibrationSettings::vibrationSettingsList);
}

void NxVibrationSettings::SetDefaultAndroidPresets() {
    defaultAndroidPresets.clear();
    for (const AndroidVibrationPreset& preset : vibrationSettingsList)
        if (!defaultAndroidPresets.emplace(preset.type, preset).second)
            throw std::invalid_argument("The vibration " + EnumName(preset.type) + " has two presets");
}

// An empty map stands for one that has not been built yet.
const NxVibrationSettings::Presets& NxVibrationSettings::DefaultAndroidPresets() {
    if (defaultAndroidPresets.empty())
        SetDefaultAndroidPresets();
    return defaultAndroidPresets;
}

// The reference points into the map, so it holds until SetDefaultAndroidPresets clears that map.
const AndroidVibrationPreset& NxVibrationSettings::GetAndroidVibrationPreset(VibrationType type) {
    const Presets& presets = DefaultAndroidPresets();
    const auto found = presets.find(type);
    if (found == presets.end())
        throw std::out_of_range("The vibration " + EnumName(type) + " has no preset");
    return found->second;
}
