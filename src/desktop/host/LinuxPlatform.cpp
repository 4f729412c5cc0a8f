#include "desktop/host/LinuxPlatform.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sys/utsname.h>
#include <thread>

namespace desktop {

engine::Machine LinuxPlatform::GetMachine() const {
    constexpr int USUAL_KHZ = 2'000'000; // a virtual machine does not tell
    int khz = 0;
    std::ifstream("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq") >> khz;
    utsname system{};
    uname(&system);
    return {.systemVersion = system.release,
            .processorCount = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)),
            .processorMhz = (khz > 0 ? khz : USUAL_KHZ) / 1000,
            .memoryMb = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20)};
}

std::string LinuxPlatform::Locale() const {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || value[0] == '\0')
            continue;
        const std::string_view full = value; // "de_DE.UTF-8@euro"
        const std::string_view name = full.substr(0, full.find_first_of(".@"));
        return name == "C" || name == "POSIX" ? "" : std::string(name);
    }
    return {};
}

bool LinuxPlatform::OpenUrl(const std::string& url) {
    std::string link = url;
    char* const arguments[] = {linkOpener.data(), link.data(), nullptr};

    // In a session of its own, so that Ctrl+C in the game's terminal does not close the player's browser; and with
    // SIGPIPE as programs expect it, not ignored as the game has it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    pid_t child = 0;
    const int error = posix_spawnp(&child, linkOpener.c_str(), nullptr, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0)
        return false;

    // The opener may last as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace desktop
