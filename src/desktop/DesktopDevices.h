#pragma once

#include "engine/scene/World.h"

#include <memory>
#include <string>

namespace desktop {

// The real clock, sound card, profile, network and machine. Each is opened here and must outlive the world.
class DesktopDevices {
public:
    // Throws, with one line for the player, when the profile is in use or cannot be read.
    explicit DesktopDevices(const std::string& profileFolder);
    ~DesktopDevices();

    // $XDG_DATA_HOME/flightless.
    static std::string DefaultProfileFolder();

    engine::Devices All();
    // Closes them before their time: the profile's last good copy is brought up to date and its folder is left free for
    // another instance. Nothing may use them after this.
    void Close();

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

} // namespace desktop
