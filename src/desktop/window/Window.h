#pragma once

#include "desktop/graphics/TextureBudget.h"
#include "desktop/window/Letterbox.h"
#include "desktop/window/StopSignals.h"
#include "engine/base/Action.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;
union SDL_Event;
struct SDL_SysWMmsg;
struct _XDisplay; // NOLINT(bugprone-reserved-identifier): Xlib's own name for a display

namespace engine {
class DrawList;
struct Image;
} // namespace engine

namespace desktop {

class DisplayProbe;
class GlGraphics;

struct WindowSettings {
    // "1280x720"; false, changing nothing, when that is not what the text looks like or no window could be that size.
    bool ReadSize(std::string_view text);

    std::string title;
    int width = 1280;
    int height = 720;
    bool isFullscreen = false;
    bool isOffscreen = false; // needs no display, and is only good for capturing pictures
};

// Closed is the player's doing. Stopped is a signal's, with nobody at the window who could be asked anything.
// DisplayLost: the connection to the display server broke (a logout, the server's crash, the desktop killing the
// window). The window has then stopped drawing and will touch the display no more, down to its destruction.
enum class WindowEvent { Minimised, Restored, FocusLost, FocusGained, Closed, Stopped, DisplayLost };

// The game's window with its graphics, mouse and keys. There is one at a time, and it outlives the world it shows.
class Window {
public:
    // How long a stop may wait for the game to take it up where the game may be unable to, before something else does.
    static constexpr int STOP_GRACE_SECONDS = StopSignals::GRACE_SECONDS;

    // Throws, with one line for the player, when there is no display, or it refuses the game or does not answer, or
    // there is no OpenGL ES.
    explicit Window(const WindowSettings& settings);
    Window(const Window&) = delete; // the display keeps its address
    Window& operator=(const Window&) = delete;
    ~Window();

    // For a player who may have started the game from a menu, with nowhere to read what went wrong. Returns once the
    // message is closed; at once when there is no display.
    static void ShowError(const std::string& text);

    // The virtual screen that suits it; resizing does not change this.
    engine::Vector2 ScreenSize() const { return screenSize; }
    void SetIcon(engine::Image icon);
    // While progress is at stake, a lost display is reported by PollEvents, so that the game can save. Before the game
    // plays, and once its profile is closed, there is nothing left to lose: a lost display then ends the process at
    // once, with the line that says why and status 1, wherever the window or its driver happens to be. When the game
    // cannot be given the loss back (a display that SDL opened past its reach), endInPlace is called where the loss is
    // noticed, to save and say what it can, and the process then ends with status 1.
    void SetProgressAtStake(bool isAtStake, engine::Action<> endInPlace = nullptr);
    // Once the profile is closed: taking the window down, which waits on the display, may take the stop's grace, and
    // the process then ends with this status. A display that has stopped answering would hold it for ever.
    void EndWithin(int status);

    // Gives the mouse and the keys to the InputFeed, and reports the rest. SIGINT, SIGTERM and SIGHUP stop the game;
    // one that comes before the first frame is shown, or once the profile is closed, ends the process when the game
    // has not taken it up within a few seconds.
    // A lost display is reported at each call from then on.
    void PollEvents(const engine::Action<WindowEvent>& report);
    void Draw(const engine::DrawList& list);
    // What was drawn, until it is presented.
    engine::Image Capture();
    void Present();

    // Around each call of PollEvents, Draw and Present into the display that may wait on it: letGo as it begins, and
    // takeBack once it is over, before the window reports anything or feeds the input. For a lock that the game's
    // thread holds while it changes the game, which another thread may then take while the display keeps it waiting.
    void SetAroundDisplayWaits(engine::Action<> letGo, engine::Action<> takeBack);
    // Whether a SIGINT, SIGTERM or SIGHUP came that PollEvents has not reported yet. Safe from any thread.
    static bool IsStopPending();
    // Whether the player's close of the window, or a quit, waits among the events that PollEvents has not reported
    // yet, the display's own included. Safe from another thread while the game's thread waits inside one of the
    // calls above, and only then: it never waits on the display itself, and takes no event away. It reads what the
    // display sent, so a display that breaks meanwhile may be found lost on the calling thread.
    bool IsCloseWaiting() const;

private:
    // SDL's video, and on X11 the connection to the display.
    struct Video {
        explicit Video(bool isOffscreen);
        ~Video();

        void AskTheDisplay();

        std::unique_ptr<DisplayProbe> probe; // asked, and watching, until the first frame is shown
    };

    // Lets go around a call into the display, as SetAroundDisplayWaits asks.
    struct DisplayWait {
        explicit DisplayWait(const Window& window);
        ~DisplayWait();
        const Window& window;
    };

    bool NextEvent(SDL_Event& event);
    void FeedInput(const SDL_Event& event);
    engine::Vector2 ToScreen(int x, int y) const;
    void ToggleFullscreen();
    void FollowServerSize();
    void NoteServerSize(const SDL_SysWMmsg& message);
    engine::Vector2 SizeOf(void (*measure)(SDL_Window*, int*, int*)) const;

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    std::unique_ptr<GlGraphics> graphics;
    TextureBudget textures;
    engine::Vector2 screenSize;
    std::optional<engine::Vector2> serverSize; // in pixels, on X11: as the display server last said
    unsigned long serverWindow = 0;            // the server's name for the window
    _XDisplay* serverDisplay = nullptr;        // SDL's connection to the display, on X11
    unsigned long closeAtoms[2] = {};          // WM_PROTOCOLS and WM_DELETE_WINDOW, as that display names them
    engine::Action<> letGo;
    engine::Action<> takeBack;
};

} // namespace desktop
