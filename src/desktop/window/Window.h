#pragma once

#include "desktop/graphics/TextureBudget.h"
#include "desktop/window/Letterbox.h"
#include "engine/base/Action.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;
union SDL_Event;
struct SDL_SysWMmsg;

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

    // Gives the mouse and the keys to the InputFeed, and reports the rest. SIGINT, SIGTERM and SIGHUP stop the game;
    // one that comes before the first frame is shown, or once the profile is closed, ends the process when the game
    // has not taken it up within a few seconds.
    // A lost display is reported at each call from then on.
    void PollEvents(const engine::Action<WindowEvent>& report);
    void Draw(const engine::DrawList& list);
    // What was drawn, until it is presented.
    engine::Image Capture();
    void Present();

private:
    // SDL's video, and on X11 the connection to the display.
    struct Video {
        explicit Video(bool isOffscreen);
        ~Video();

        void AskTheDisplay();

        std::unique_ptr<DisplayProbe> probe; // asked, and watching, until the first frame is shown
    };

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
};

} // namespace desktop
