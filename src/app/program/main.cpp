#include "app/Game.h"
#include "app/program/FatalError.h"
#include "app/program/FrozenDisplayWatch.h"
#include "app/program/MainLoop.h"
#include "app/program/Options.h"
#include "app/program/SaveAdvice.h"
#include "app/program/Verdict.h"
#include "desktop/DesktopDevices.h"
#include "desktop/window/ProcessEnd.h"
#include "engine/base/Log.h"

#include <csignal>
#include <fmt/core.h>
#include <optional>
#include <random>

using namespace engine;

namespace {

#ifdef NDEBUG
constexpr bool IS_DEBUG_BUILD = false;
#else
constexpr bool IS_DEBUG_BUILD = true;
#endif

// Runs the given function when it goes out of scope, however it is left.
template <class Function>
struct AtScopeEnd {
    Function function;
    ~AtScopeEnd() { function(); }
};
template <class Function>
AtScopeEnd(Function) -> AtScopeEnd<Function>;

void Say(const std::string& message) {
    WriteLine(stderr, "flightless: " + message);
}

// An error that ended the game, as the player is told it.
std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const DamagedInstall& damage) {
        return damage.what() + std::string("\nBuild the game again (./play), or install it again.");
    } catch (const UnreadableSave& unreadable) {
        return app::SaveAdvice::AtTheStart(unreadable.failure);
    } catch (const app::FatalError& fatal) {
        return fatal.what();
    } catch (const std::bad_alloc& outOfMemory) {
        return app::FatalError(outOfMemory).what();
    } catch (const std::exception& other) {
        return other.what(); // from the start, which speaks to the player already
    }
}

// How a game that got as far as its window ended: its exit status, and the error that ended it, if one did. The error
// is said by then; the box that shows it waits until the window is gone.
struct Ending {
    int status = EXIT_FAILURE;
    std::optional<std::string> error;
};

// Closes the profile, which may still log, then says the game's verdict: however the game ends, that is the last line
// it prints, also when the close fails.
void CloseTheProfile(desktop::DesktopDevices& devices, app::Verdict& verdict) {
    try {
        devices.Close();
    } catch (const std::exception& error) {
        LogError(fmt::format("Could not close the profile: {}", error.what()));
    }
    verdict.Say();
}

// Throws what ends the game before its window is up.
Ending Play(const app::Options& options) {
    const std::string content = app::Game::InstalledContent();
    // First, so that a second instance is refused before a window comes up.
    desktop::DesktopDevices devices(options.profileFolder.empty() ? desktop::DesktopDevices::DefaultProfileFolder()
                                                                  : options.profileFolder);
    desktop::Window window(options.window);
    app::Verdict verdict;
    // Taking the window down waits on the display server, which a logout ends at about the same moment. So once the
    // game is gone, the profile is closed before the window: the last good copy is up to date and the lock is free
    // whatever the server does, and a display lost from then on ends the process at once.
    Ending ending;
    const AtScopeEnd closeTheProfileFirst{[&] {
        CloseTheProfile(devices, verdict);
        window.SetProgressAtStake(false);
        window.EndWithin(ending.status);
        // Before the window is taken down: on a busy machine that can take longer than the deadline leaves.
        if (ending.error)
            Say(*ending.error);
    }};
    try {
        app::Game game({.contentFolder = content,
                        .seed = std::random_device()(),
                        .screenWidth = RoundToInt(window.ScreenSize().x),
                        .screenHeight = RoundToInt(window.ScreenSize().y),
                        .isDebugBuild = IS_DEBUG_BUILD},
                       devices.All());
        window.SetIcon(app::Game::Icon()->ReadPixels());
        game.Launch();
        app::MainLoop loop(game, window, verdict);
        // From the first tick, the game may have something to save.
        window.SetProgressAtStake(true, [&] {
            loop.EndOverTheLostDisplay();
            CloseTheProfile(devices, verdict);
        });
        // The loop and the game go before the profile is closed: a display lost meanwhile has only that left to do.
        const AtScopeEnd forgetTheLoop{
            [&] { window.SetProgressAtStake(true, [&] { CloseTheProfile(devices, verdict); }); }};
        // A stop that a display which stopped answering keeps from the loop: the game has ended without it, and the
        // process ends as it would from here and from main, with nothing shown on that display.
        const app::FrozenDisplayWatch watch(loop, window, [&](int status, const std::exception_ptr& error) {
            CloseTheProfile(devices, verdict);
            if (error)
                Say(MessageOf(error));
            desktop::ProcessEnd::Now(error ? EXIT_FAILURE : status);
        });
        ending.status = loop.Run();
    } catch (const std::exception&) {
        ending.error = MessageOf(std::current_exception());
    }
    return ending;
}

} // namespace

int main(int count, char** arguments) {
    // A launcher's log or a pipe whose reader has gone must not end the game in play: see WriteLine.
    std::signal(SIGPIPE, SIG_IGN);
    // Nor a limit on the size of files (ulimit -f), which the sound server's client meets as it sizes its shared
    // memory: a write past it fails with EFBIG instead, which the sound and the save each tell and live with.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::variant<app::Options, int> parsed = app::Options::Parse(count, arguments);
    if (const int* exitCode = std::get_if<int>(&parsed))
        return *exitCode;
    int status = EXIT_FAILURE;
    try {
        const Ending ending = Play(std::get<app::Options>(parsed));
        status = ending.status;
        if (ending.error)
            desktop::Window::ShowError(*ending.error);
    } catch (const std::exception&) {
        const std::string message = MessageOf(std::current_exception());
        Say(message);
        desktop::Window::ShowError(message);
    }
    // Past a lost display, the libraries' teardown in exit would wait on its broken connection.
    return desktop::ProcessEnd::AsMainReturns(status);
}
