#pragma once

#include "engine/host/Platform.h"

namespace desktop {

// The user's session: its language and its browser.
class LinuxPlatform final : public engine::Platform {
public:
    explicit LinuxPlatform(std::string linkOpener = "xdg-open") : linkOpener(std::move(linkOpener)) {}

    // The built-in services are always within reach, and a request to a real server fails by itself when it is not.
    engine::Reachability NetworkReachability() const override { return engine::Reachability::LocalNetwork; }
    std::string Locale() const override;
    engine::Machine GetMachine() const override;
    bool OpenUrl(const std::string& url) override;

private:
    std::string linkOpener; // a program that is given the link as its one argument
};

} // namespace desktop
