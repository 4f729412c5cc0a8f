/*
 * Opens the desktop's devices, lends them to the engine as plain pointers and closes them
 * together. All of them live in one Parts object, whose member order sets the order of opening
 * and, reversed, of closing. A missing sound card is survivable, but a failure to open the profile
 * passes on to the caller.
 */
#include "desktop/DesktopDevices.h"

#include "desktop/audio/OpenAlAudio.h"
#include "desktop/host/LinuxPlatform.h"
#include "desktop/host/SystemClock.h"
#include "desktop/net/CurlTransport.h"
#include "desktop/storage/Profile.h"
#include "engine/base/Log.h"

#include <cstdlib>
#include <stdexcept>

namespace desktop {

namespace {

std::unique_ptr<engine::AudioDevice> OpenAudio() {
    try {
        return std::make_unique<OpenAlAudio>();
    } catch (const std::runtime_error& error) {
        engine::LogWarning(std::string(error.what()) + "; the game will be silent.");
        return std::make_unique<engine::SilentAudio>();
    }
}

} // namespace

struct DesktopDevices::Parts {
    // The callback keeps the address of this object, so Parts must stay where it was built; the
    // unique_ptr that holds it sees to that.
    explicit Parts(const std::string& profileFolder)
        : profile(profileFolder, [this](std::string notice) { platform.AddNotice(std::move(notice)); }) {}

    LinuxPlatform platform; // opens nothing, and outlives the profile: a notice told from ~Profile only reaches the log
    Profile profile;        // before the devices, so that a second instance is refused before it opens any
    std::unique_ptr<engine::AudioDevice> audio = OpenAudio();
    SystemClock clock;
    CurlTransport http;
};

DesktopDevices::DesktopDevices(const std::string& profileFolder) : parts(std::make_unique<Parts>(profileFolder)) {
    if (!parts->profile.RecoveryNotice().empty())
        parts->platform.AddNotice(parts->profile.RecoveryNotice());
}

DesktopDevices::~DesktopDevices() = default;

std::string DesktopDevices::DefaultProfileFolder() {
    // A relative path is passed over: with "data" here, the folder comes from HOME instead.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::string(data) + "/flightless";
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return std::string(home) + "/.local/share/flightless";
    throw std::runtime_error("There is no home folder to keep the profile in; name one with --profile");
}

// The pointers are borrowed. They dangle after Close, and this must not be called again then, as
// parts is null.
engine::Devices DesktopDevices::All() {
    return {.clock = &parts->clock,
            .audio = parts->audio.get(),
            .preferences = &parts->profile.Preferences(),
            .serviceData = &parts->profile.ServiceData(),
            .http = &parts->http,
            .platform = &parts->platform};
}

void DesktopDevices::Close() {
    // Closes the network first and the platform last. The destructor then finds nothing left to
    // do.
    parts.reset();
}

} // namespace desktop
