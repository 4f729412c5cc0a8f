#include "app/program/MainLoop.h"

#include "app/Game.h"
#include "desktop/window/TickPacer.h"
#include "engine/base/Log.h"
#include "engine/host/Platform.h"
#include "standins/HostOverlay.h"

#include <fmt/core.h>
#include <thread>

using namespace desktop;
using namespace engine;

namespace app {
namespace {

constexpr std::chrono::milliseconds BACKGROUND_NAP{50};

Platform& CurrentPlatform(Game& game) {
    return *game.GetWorld().GetDevices().platform;
}

void SayItEndsUnsaved(const std::string& failure) {
    WriteLine(stderr, fmt::format("flightless: quit without saving: your progress could not be saved ({})", failure));
}

} // namespace

int MainLoop::Run() {
    try {
        Play();
    } catch (const DamagedInstall&) {
        SaveBeforeTheDamageIsShown();
        throw;
    }
    return *exitStatus;
}

void MainLoop::Play() {
    TickPacer pacer(TickPacer::Clock::now());
    while (!exitStatus) {
        window.PollEvents({this, &MainLoop::Window_OnEvent});
        if (IsEnding()) {
            End();
        } else if (game.IsInBackground()) {
            std::this_thread::sleep_for(BACKGROUND_NAP);
            pacer = TickPacer(TickPacer::Clock::now());
        } else {
            RunTicks(pacer.TakeDueTicks(TickPacer::Clock::now()));
            std::this_thread::sleep_until(pacer.NextTick());
        }
    }
}

void MainLoop::Window_OnEvent(WindowEvent event) {
    switch (event) {
    case WindowEvent::Minimised: return game.SetInBackground(true);
    case WindowEvent::Restored: return game.SetInBackground(false);
    case WindowEvent::FocusLost: return game.SetFocus(false);
    case WindowEvent::FocusGained: return game.SetFocus(true);
    case WindowEvent::Closed: ending = std::max(ending, Ending::Player); return;
    case WindowEvent::Stopped: ending = std::max(ending, Ending::Signal); return;
    case WindowEvent::DisplayLost: ending = Ending::DisplayLost; return;
    }
}

// Only the last one is drawn, so a slow machine drops pictures before it slows the game.
void MainLoop::RunTicks(int count) {
    for (int left = count; left > 0 && !IsEnding() && !exitStatus; --left)
        game.GetWorld().Tick(left == 1 ? Action<>(this, &MainLoop::Draw) : nullptr);
}

void MainLoop::Draw() {
    window.Draw(frameBuilder.Build());
    window.Present();
}

bool MainLoop::IsEnding() const {
    return ending != Ending::None || CurrentPlatform(game).IsQuitRequested();
}

void MainLoop::End() {
    // With none noted, the game itself asked to quit: the player did, in its menu.
    const Ending cause = std::max(std::exchange(ending, Ending::None), Ending::Player);
    CurrentPlatform(game).SetQuitRequested(false);
    const std::string failure = game.Quit();
    if (cause == Ending::DisplayLost)
        WriteLine(stderr, "flightless: the connection to the display broke, so the game has ended");
    if (failure.empty()) {
        exitStatus = cause == Ending::DisplayLost ? EXIT_FAILURE : EXIT_SUCCESS;
    } else if (cause != Ending::Player) {
        SayItEndsUnsaved(failure);
        exitStatus = EXIT_FAILURE;
    } else {
        game.SetInBackground(false);
        AskWhatToDo(failure);
    }
}

void MainLoop::AskWhatToDo(const std::string& failure) {
    LogWarning(fmt::format("The progress could not be saved at the end ({}): asking the player", failure));
    if (std::exchange(isAsking, true))
        return; // the window was closed again while the question was open: that was trying again
    const auto tryAgain = [this] {
        isAsking = false;
        ending = std::max(ending, Ending::Player);
    };
    const auto quit = [this, failure] {
        SayItEndsUnsaved(failure);
        exitStatus = EXIT_FAILURE;
    };
    standins::HostOverlay::Instance().Show(
        {.title = "Not saved",
         .message = fmt::format("Your progress could not be saved ({}). Make room and try again, or quit and lose what "
                                "you did since the last save.",
                                failure),
         .buttons = {{"Try again", standins::Palette::GREEN, tryAgain}, {"Quit", standins::Palette::RED, quit}}});
}

// The box that names the damaged file ends the game, so this is the last chance to keep the player's progress. Whatever
// goes wrong here is only logged: the damage is what the player must hear of.
void MainLoop::SaveBeforeTheDamageIsShown() {
    try {
        if (const std::string failure = game.Quit(); !failure.empty())
            LogError(fmt::format("The progress could not be saved either ({})", failure));
    } catch (const std::exception& error) {
        LogError(fmt::format("The progress could not be saved either ({})", error.what()));
    }
}

} // namespace app
