#pragma once

#include "app/program/Verdict.h"
#include "desktop/window/Window.h"
#include "engine/render/FrameBuilder.h"
#include "engine/storage/PreferenceStorage.h"

#include <mutex>
#include <optional>

namespace app {

class Game;

// Plays a launched game in a window, in real time. What the end has to tell the player, such as that the game quit
// without saving, goes to the verdict, for its owner to say once the profile is closed.
class MainLoop {
public:
    // The window's calls are the loop's own from then on, made inside Run.
    MainLoop(Game& game, desktop::Window& window, Verdict& verdict);
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;
    ~MainLoop();

    // Until the window is closed, its display is lost or the game asks to quit, and the progress is saved; returns the
    // exit status. When the save at the end fails, the player is asked whether to try again, until a save works, but a
    // signal or a lost display ends the game with an error. An error that leaves a tick or the quit is thrown on once
    // the progress has been saved, and says so when it could not be: a damaged install as it is, anything else as a
    // FatalError.
    int Run();
    // From wherever the game is, even inside a frame, when its display broke and the game cannot go on to its next
    // tick: saves as a lost display does at the end of Run, leaves what to tell in the verdict, and returns the exit
    // status.
    int EndOverTheLostDisplay();

    // Run holds the game's lock while it changes the game, and lets go of it around each call that may wait on the
    // display. For a watch on another thread: the lock, owned when the loop is inside such a call, having shown a frame
    // already; else not, at once. The loop cannot go on until it is let go of.
    std::unique_lock<std::mutex> TakeTheGameAtTheDisplay();
    // Holding the game: whether a stop or a quit is noted that the loop has yet to take up.
    bool IsEnding() const;
    // Holding the game for good: ends it as Run would have, as a signal's stop if one waits, else as the player's quit,
    // with nothing that calls the display and nobody to ask what to do about a save that fails; returns the exit
    // status, and throws as Run does.
    int EndWithoutTheDisplay(bool isASignalWaiting);

private:
    // What asked the game to end, from the least to the most pressing.
    enum class Ending { None, Player, Signal, DisplayLost };

    void SaveBeforeAnErrorGoesOn(void (MainLoop::*step)());
    void LetGoOfTheGame();
    void TakeBackTheGame();
    void Play();
    void Window_OnEvent(desktop::WindowEvent event);
    void RunTicks(int count);
    void Draw();
    void End();
    void AskWhatToDo(const engine::FailedSave& failure);
    void GiveUp();
    std::optional<engine::FailedSave> SaveBeforeTheErrorIsShown();

    Game& game;
    desktop::Window& window;
    Verdict& verdict;
    engine::FrameBuilder frameBuilder;
    std::mutex gameLock;
    bool isAtTheDisplay = false; // set and cleared holding gameLock, by Run's thread alone
    bool hasShownAFrame = false;
    bool isAnyoneToAsk = true; // false once the game is ended without the display
    Ending ending = Ending::None;
    bool isQuitting = false;     // inside the quit's own save
    std::optional<int> question; // the host dialog that asks what to do about a failed save, while it is open
    int failedEnds = 0;          // the saves at the end that failed, one a question
    std::optional<int> exitStatus;
};

} // namespace app
