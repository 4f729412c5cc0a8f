#pragma once

#include <string>
#include <string_view>

namespace engine {

class PreferenceTable;
struct FailedSave;

// The persistent key-value store. A key holds an int, a float or a string. A number reads as its value through either
// kind of number (a float as the nearest int); any other value read as another kind gives the default.
// Writes stay in memory until Save, which is one transaction; a save that fails is reported and tried again.
class Preferences {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    // Once a tick, from the world.
    static void RetryFailedSaves();
    // Why something is still unsaved after a failed save, in this store or in ServiceData(); null when nothing is.
    static const FailedSave* WhyUnsaved();
    // Its reason alone; empty when nothing is unsaved.
    static std::string SaveFailure();
};

// A second store in the profile, for whatever stands in for the machine and the online services. The game's own
// DeleteAll leaves it alone.
PreferenceTable& ServiceData();

} // namespace engine
