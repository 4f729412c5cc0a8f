#pragma once

#include "engine/host/Application.h"

namespace engine {

// The machine under the game. Game code reaches it through Application.
class Platform {
public:
    virtual ~Platform() = default;

    virtual Reachability NetworkReachability() const = 0;
    virtual std::string Locale() const = 0;
    virtual Machine GetMachine() const = 0;
    // Is given only http and https addresses.
    virtual bool OpenUrl(const std::string& url) = 0;

    // Whoever runs the loop asks after each tick.
    bool IsQuitRequested() const { return isQuitRequested; }
    void SetQuitRequested(bool isRequested) { isQuitRequested = isRequested; }

    // Logs a warning, and keeps it until it is taken to be shown to the player.
    void AddNotice(std::string text);
    std::vector<std::string> TakeNotices();

private:
    std::vector<std::string> notices;
    bool isQuitRequested = false;
};

// A machine that a test controls. Links are only noted.
class HeadlessPlatform final : public Platform {
public:
    Reachability NetworkReachability() const override { return reachability; }
    std::string Locale() const override { return locale; }
    Machine GetMachine() const override { return machine; }
    bool OpenUrl(const std::string& url) override;

    Reachability reachability = Reachability::LocalNetwork;
    std::string locale = "en_US";
    Machine machine{"6.1", 8, 2400, 8000};
    std::vector<std::string> openedUrls;
};

} // namespace engine
