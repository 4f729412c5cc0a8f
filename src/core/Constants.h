/*
 * Shared text markers, colour commands, keys and folder names, all fixed at compile time. Being
 * constexpr at namespace scope, they can be included in many sources without clashing at link
 * time.
 */
#pragma once

// Markers inside localised texts.
namespace Constants::LocalizationTags {
// These are plain pointers, so == between two of them compares addresses, not text.
constexpr const char* LINE = "%tag_line%";
constexpr const char* COMMA = "%tag_comma%";
constexpr const char* USER = "%tag_user%";
constexpr const char* TARGET = "%tag_target%";
constexpr const char* TYPE = "%tag_type%";
constexpr const char* KEY = "%tag_key%";
constexpr const char* NUMBER = "%tag_number%";
constexpr const char* START_COLOR = "%tag_start_color%";
constexpr const char* END_COLOR = "%tag_end_color%";
} // namespace Constants::LocalizationTags

// Inline colour commands of labels: "^C", then RRGGBBAA.
namespace Constants::TextColorTags {
constexpr const char* GRAY = "^C666666FF";
constexpr const char* GREEN = "^C64B804FF";
constexpr const char* BLUE = "^C0EB0EAFF";
constexpr const char* YELLOW = "^CFFFF00FF";
constexpr const char* LIGHT_GRAY = "^CBBBBBBFF";
// The last pair is the opacity: AA is 170 of 255, about two thirds, where FF is opaque.
constexpr const char* LIGHT_GREEN = "^C439A04AA";
// Shares its RGB with GRAY, not with LIGHT_GRAY.
constexpr const char* LIGHT_GRAY_SECOND_VERSION = "^C666666AA";
constexpr const char* LIGHT_BLUE_SECOND_VERSION = "^C0EB0EAAA";
constexpr const char* PERKS_DESK_GRAY = "^C5778A6FF";
constexpr const char* WHITE = "^CFFFFFFFF";
} // namespace Constants::TextColorTags

// Preference keys of the intro.
namespace Constants::Prefs {
// Changing a key's text would orphan whatever is stored under the old one.
constexpr const char* INTRO_SCENE_PLAYED = "IntroScenePlayed";
constexpr const char* INTRO_SCENE_WAS_PLAYED_NOW = "IntroSceneWasPlayedNow";
} // namespace Constants::Prefs

// Folders of sounds.
namespace Constants::Audio {
constexpr const char* AMBIENT_SOUNDS_FOLDER_NAME = "Ambient";
constexpr const char* HERO_SPEECH_FOLDER_NAME = "HeroSpeech";
} // namespace Constants::Audio

namespace Constants::ContantNumbers {
// Rounded to five decimals, so its powers differ slightly from std::exp.
constexpr float EXPONENT = 2.71828f;
} // namespace Constants::ContantNumbers
