#pragma once

#include "engine/base/Event.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Reachability { NotReachable, MobileNetwork, LocalNetwork };

struct Machine {
    std::string systemVersion;
    int processorCount = 0;
    int processorMhz = 0;
    int memoryMb = 0;
};

// The running program and the machine under it.
class Application {
public:
    // True when the window is minimised or about to close, just before the components are paused; false when it is
    // back, just after they are resumed.
    static inline Event<bool> OnBackgroundChanged;

    static std::string Version();
    // The year that this version was made in: no true clock shows an earlier one while it runs.
    static int VersionYear();
    static std::string Identifier();
    static bool IsDebugBuild();
    // In a debug build, and in tests and playtests.
    static bool LogsDiagnostics();

    static Reachability NetworkReachability();
    // Only http and https links are tried; focus is then lost and regained, browser or not.
    // False when nothing was opened.
    static bool OpenUrl(std::string_view url);
    // Trouble with the machine that the player should be told of, such as a failed save. Each is handed out once.
    static std::vector<std::string> TakeNotices();
    // After this frame.
    static void Quit();

    // The bytes that the program has taken from the system for its heap.
    static std::size_t ReservedMemory();

    // The same for as long as the profile lasts.
    static std::string DeviceIdentifier();
    // As in "en_GB"; empty when unknown.
    static std::string Locale();
    static Machine GetMachine();
};

} // namespace engine
