#include "app/program/MainLoop.h"

#include "app/Game.h"
#include "app/program/FatalError.h"
#include "app/program/SaveAdvice.h"
#include "desktop/window/TickPacer.h"
#include "engine/base/Log.h"
#include "engine/host/Platform.h"
#include "engine/storage/Preferences.h"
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

constexpr std::string_view DISPLAY_BROKE = "flightless: the connection to the display broke, so the game has ended";

// Told in the same words as the question that a player at the window is asked.
std::string EndsUnsaved(const FailedSave& failure) {
    return fmt::format("flightless: quit without saving: your progress could not be saved ({})",
                       SaveAdvice::On(failure).problem);
}

// The line that the box adds when the save before it failed too.
std::string UnsavedToo(const FailedSave& failure) {
    LogError(fmt::format("The progress could not be saved either ({})", failure.reason));
    return fmt::format("Your progress since the last save could not be saved either: {}.",
                       SaveAdvice::On(failure).problem);
}

} // namespace

MainLoop::MainLoop(Game& game, desktop::Window& window, Verdict& verdict)
    : game(game), window(window), verdict(verdict) {
    window.SetAroundDisplayWaits({this, &MainLoop::LetGoOfTheGame}, {this, &MainLoop::TakeBackTheGame});
}

MainLoop::~MainLoop() {
    window.SetAroundDisplayWaits(nullptr, nullptr);
}

int MainLoop::Run() {
    const std::unique_lock holding(gameLock);
    SaveBeforeAnErrorGoesOn(&MainLoop::Play);
    return *exitStatus;
}

void MainLoop::SaveBeforeAnErrorGoesOn(void (MainLoop::*step)()) {
    try {
        (this->*step)();
    } catch (const DamagedInstall& damage) {
        const std::optional<FailedSave> failure = SaveBeforeTheErrorIsShown();
        if (!failure)
            throw;
        throw DamagedInstall(damage, UnsavedToo(*failure));
    } catch (const std::exception& error) {
        const std::optional<FailedSave> failure = SaveBeforeTheErrorIsShown();
        if (!failure)
            throw FatalError(error);
        throw FatalError(FatalError(error), UnsavedToo(*failure));
    }
}

// Nothing may be thrown back into the display's library that called this. That library is at the display: the game
// is taken back first, which a watch that ended the game in the loop's place keeps for good.
int MainLoop::EndOverTheLostDisplay() {
    const bool wasAtTheDisplay = isAtTheDisplay;
    if (wasAtTheDisplay)
        TakeBackTheGame();
    ending = Ending::DisplayLost;
    try {
        End();
    } catch (const std::exception& error) {
        verdict.Add(std::string(DISPLAY_BROKE));
        verdict.Add(EndsUnsaved({.reason = error.what()}));
        exitStatus = EXIT_FAILURE;
    }
    if (wasAtTheDisplay)
        LetGoOfTheGame();
    return *exitStatus;
}

std::unique_lock<std::mutex> MainLoop::TakeTheGameAtTheDisplay() {
    std::unique_lock game(gameLock, std::try_to_lock);
    if (game && !(isAtTheDisplay && hasShownAFrame))
        game.unlock();
    return game;
}

// A game that has ended already, as the player gave up on a save from inside a frame, keeps the end it had.
int MainLoop::EndWithoutTheDisplay(bool isASignalWaiting) {
    if (exitStatus)
        return *exitStatus;
    ending = std::max(ending, isASignalWaiting ? Ending::Signal : Ending::Player);
    isAnyoneToAsk = false;
    SaveBeforeAnErrorGoesOn(&MainLoop::End);
    return *exitStatus;
}

void MainLoop::LetGoOfTheGame() {
    isAtTheDisplay = true;
    gameLock.unlock();
}

void MainLoop::TakeBackTheGame() {
    gameLock.lock();
    isAtTheDisplay = false;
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
    hasShownAFrame = true;
}

// The game's own retry may save while the player is asked: then there is nothing left to ask.
bool MainLoop::IsEnding() const {
    return ending != Ending::None || CurrentPlatform(game).IsQuitRequested() ||
           (question && !Preferences::WhyUnsaved());
}

void MainLoop::End() {
    // With none noted, the game itself asked to quit: the player did, in its menu.
    const Ending cause = std::max(std::exchange(ending, Ending::None), Ending::Player);
    CurrentPlatform(game).SetQuitRequested(false);
    isQuitting = true;
    const std::string failure = game.Quit();
    if (cause == Ending::DisplayLost)
        verdict.Add(std::string(DISPLAY_BROKE));
    // What the quit's own hooks ran into is shown once the quit has saved what it could, to a player who is there.
    if (cause == Ending::Player)
        ThrowNotedDamagedInstall();
    isQuitting = false;
    if (failure.empty()) {
        exitStatus = cause == Ending::DisplayLost ? EXIT_FAILURE : EXIT_SUCCESS;
    } else if (cause != Ending::Player || !isAnyoneToAsk) {
        verdict.Add(EndsUnsaved(*Preferences::WhyUnsaved()));
        exitStatus = EXIT_FAILURE;
    } else {
        game.SetInBackground(false);
        AskWhatToDo(*Preferences::WhyUnsaved());
    }
}

// One question at a time: a window closed again while it is open tries again, as its button does.
void MainLoop::AskWhatToDo(const FailedSave& failure) {
    standins::HostOverlay& overlay = standins::HostOverlay::Instance();
    if (question)
        overlay.Withdraw(*question);
    const SaveAdvice advice = SaveAdvice::On(failure);
    const std::string message =
        fmt::format("{}: {}. {} Or quit, and lose what you did since the last save.",
                    ++failedEnds == 1 ? "Your progress could not be saved"
                                      : fmt::format("Tried again, and failed again ({} tries)", failedEnds),
                    advice.problem, advice.remedy);
    LogWarning(
        fmt::format("The progress could not be saved at the end ({}): asking the player: {}", failure.reason, message));
    const auto tryAgain = [this] {
        question.reset();
        ending = std::max(ending, Ending::Player);
    };
    question = overlay.Show({.title = failedEnds == 1 ? "Not saved" : "Still not saved",
                             .message = message,
                             .buttons = {{"Try again", standins::Palette::GREEN, tryAgain},
                                         {"Quit", standins::Palette::RED, {this, &MainLoop::GiveUp}}}});
}

// What the player is told is true of the save as it stands, which the game's own retry may have made whole meanwhile.
void MainLoop::GiveUp() {
    question.reset();
    if (const FailedSave* failure = Preferences::WhyUnsaved())
        verdict.Add(EndsUnsaved(*failure));
    exitStatus = Preferences::WhyUnsaved() ? EXIT_FAILURE : EXIT_SUCCESS;
}

// The box that tells of the error ends the game, so this is the last chance to keep the player's progress; an error
// that came out of the quit itself comes after its save. Returns why the progress is still unsaved, if it is.
std::optional<FailedSave> MainLoop::SaveBeforeTheErrorIsShown() {
    try {
        if (!isQuitting)
            game.Quit();
    } catch (const std::exception& error) {
        return FailedSave{.reason = error.what()};
    }
    const FailedSave* failure = Preferences::WhyUnsaved();
    return failure ? std::optional(*failure) : std::nullopt;
}

} // namespace app
