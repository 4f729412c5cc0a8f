#include "desktop/window/Window.h"

#include "desktop/graphics/GlGraphics.h"
#include "desktop/window/DisplayLoss.h"
#include "desktop/window/DisplayProbe.h"
#include "desktop/window/EndDeadline.h"
#include "desktop/window/SanitizerOptions.h"
#include "desktop/window/StopSignals.h"
#include "engine/base/Text.h"
#include "engine/host/Orientation.h"
#include "engine/input/Input.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <atomic>
#include <charconv>
#include <fmt/format.h>

using namespace engine;

namespace desktop {
namespace {

constexpr int MIN_WIDTH = 320;
constexpr int MIN_HEIGHT = 180;
constexpr int MAX_SIDE = 8192;

constexpr std::pair<SDL_Keycode, Key> KEYS[] = {
    {SDLK_ESCAPE, Key::Escape}, {SDLK_q, Key::Q},       {SDLK_w, Key::W},       {SDLK_e, Key::E},
    {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down}, {SDLK_LEFT, Key::Left}, {SDLK_RIGHT, Key::Right}};

constexpr std::pair<SDL_WindowEventID, WindowEvent> WINDOW_EVENTS[] = {
    {SDL_WINDOWEVENT_MINIMIZED, WindowEvent::Minimised},  {SDL_WINDOWEVENT_RESTORED, WindowEvent::Restored},
    {SDL_WINDOWEVENT_MAXIMIZED, WindowEvent::Restored},   {SDL_WINDOWEVENT_SHOWN, WindowEvent::Restored},
    {SDL_WINDOWEVENT_FOCUS_LOST, WindowEvent::FocusLost}, {SDL_WINDOWEVENT_FOCUS_GAINED, WindowEvent::FocusGained},
    {SDL_WINDOWEVENT_CLOSE, WindowEvent::Closed}};

template <class T>
T* OrFail(T* made, std::string_view what) {
    if (!made)
        throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
    return made;
}

SDL_Window* OpenWindow(const WindowSettings& settings) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // masks bring their own (GlGraphics)
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (settings.isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    return OrFail(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   settings.width, settings.height, flags),
                  "cannot open a window with OpenGL ES 2");
}

// A window that opens full screen only learns its size from the window manager, later.
Vector2 SizeAtLaunch(SDL_Window* window, const WindowSettings& settings) {
    SDL_Rect display;
    if (settings.isFullscreen && SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) == 0)
        return Vector2(display.w, display.h);
    return Vector2(settings.width, settings.height);
}

bool ReadSide(std::string_view text, int least, int& side) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    return error == std::errc() && end == text.data() + text.size() && side >= least && side <= MAX_SIDE;
}

constexpr std::pair<SDL_DisplayOrientation, Orientation> ORIENTATIONS[] = {
    {SDL_ORIENTATION_LANDSCAPE, Orientation::LandscapeLeft},
    {SDL_ORIENTATION_LANDSCAPE_FLIPPED, Orientation::LandscapeRight},
    {SDL_ORIENTATION_PORTRAIT, Orientation::Portrait},
    {SDL_ORIENTATION_PORTRAIT_FLIPPED, Orientation::PortraitUpsideDown}};

std::atomic<bool> isProgressAtStake = false;
std::atomic<bool> hasShownAFrame = false; // the start is over, and the game is seen to play

// A stop is left to the game only in play.
void FollowThePlay() {
    StopSignals::SetInPlay(isProgressAtStake && hasShownAFrame);
}

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

// Whether SDL is to drive X11, where the game asks the display itself first.
bool IsX11Asked() {
    if (IsSet("SDL_VIDEODRIVER"))
        return std::string_view(SDL_getenv("SDL_VIDEODRIVER")).starts_with("x11");
    return IsSet("DISPLAY") || !IsSet("WAYLAND_DISPLAY");
}

// The display and the server's window, when SDL drives X11.
std::optional<SDL_SysWMinfo> X11Of(SDL_Window* window) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    return system;
}

} // namespace

bool WindowSettings::ReadSize(std::string_view text) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    int newWidth = 0;
    int newHeight = 0;
    if (sides.size() != 2 || !ReadSide(sides[0], MIN_WIDTH, newWidth) || !ReadSide(sides[1], MIN_HEIGHT, newHeight))
        return false;
    width = newWidth;
    height = newHeight;
    return true;
}

Window::Video::Video(bool isOffscreen) {
    if (isOffscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        hasShownAFrame = false;
        FollowThePlay();
        StopSignals::Take();
        // By default Xlib ends the process over a driver that cannot make a context, before we can say what is wrong.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        DisplayLoss::Watch();
        // With no driver named, SDL would go on to those that show nothing, offscreen and dummy: a window that nobody
        // can see. So SDL is always given the list of those it may try, in order: the environment's, unless it is
        // empty (as a launcher may leave it), which means what unset means.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER,
                                IsSet("SDL_VIDEODRIVER")   ? SDL_getenv("SDL_VIDEODRIVER")
                                : IsSet("WAYLAND_DISPLAY") ? "x11,wayland"
                                                           : "x11",
                                SDL_HINT_OVERRIDE);
        if (IsX11Asked())
            AskTheDisplay();
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0"); // so that a quit comes only from a signal
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) == 0)
        return;
    // SDL's own attempt has the last word: the display may take what the probe could not offer it.
    if (probe && probe->Answer() != DisplayProbe::Verdict::Accepted)
        throw std::runtime_error(probe->Explanation());
    throw std::runtime_error(
        fmt::format("{} ({})", probe ? probe->Explanation() : "no display was found", SDL_GetError()));
}

// A display that says nothing would hold SDL's connection for ever; one that refuses the game, or has no such screen,
// would only make SDL say that X11 is not available.
void Window::Video::AskTheDisplay() {
    probe = std::make_unique<DisplayProbe>();
    if (probe->Answer() == DisplayProbe::Verdict::Silent)
        throw std::runtime_error(probe->Explanation());
    probe->Watch();
}

// Once the display is lost, SDL is left as it is and the process ends as main returns, the deadline still bounding the
// way there.
Window::Video::~Video() {
    if (DisplayLoss::IsLost())
        return;
    SDL_Quit();
    EndDeadline::Cancel();
}

Window::Window(const WindowSettings& settings)
    : video(settings.isOffscreen), window(OpenWindow(settings), &SDL_DestroyWindow),
      context(OrFail(SDL_GL_CreateContext(window.get()), "OpenGL ES 2 is not available"), &SDL_GL_DeleteContext),
      graphics(std::make_unique<GlGraphics>()),
      screenSize(Letterbox::ScreenSizeFor(SizeAtLaunch(window.get(), settings))) {
    KeepLibrariesLoaded();
    if (settings.isOffscreen)
        return;
    if (const std::optional<SDL_SysWMinfo> system = X11Of(window.get())) {
        DisplayLoss::HandOver(system->info.x11.display);
        serverDisplay = system->info.x11.display;
        serverWindow = system->info.x11.window;
        closeAtoms[0] = XInternAtom(serverDisplay, "WM_PROTOCOLS", False);
        closeAtoms[1] = XInternAtom(serverDisplay, "WM_DELETE_WINDOW", False);
    }
    FollowServerSize();
    SDL_SetWindowMinimumSize(window.get(), MIN_WIDTH, MIN_HEIGHT);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

// What a display lost in play held is left as it is: SDL would wait for ever for the server to say that the window is
// hidden. SDL's globals still point to all of it, so the leak checker does not count it as lost. The pictures and
// buffers are the driver's, and are freed as usual.
Window::~Window() {
    if (!DisplayLoss::IsLost()) {
        if (const std::optional<SDL_SysWMinfo> system = X11Of(window.get()))
            DisplayLoss::Forget(system->info.x11.display);
        return;
    }
    static_cast<void>(context.release());
    static_cast<void>(window.release());
}

void Window::ShowError(const std::string& text) {
    if (DisplayProbe::HasFoundASilentDisplay() || DisplayLoss::IsLost())
        return; // the box would wait for the display for ever, or nobody would see it
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Flightless", text.c_str(), nullptr);
}

void Window::SetProgressAtStake(bool isAtStake, Action<> endInPlace) {
    isProgressAtStake = isAtStake;
    FollowThePlay();
    DisplayLoss::SetProgressAtStake(isAtStake, std::move(endInPlace));
}

void Window::EndWithin(int status) {
    EndDeadline::Start(status, STOP_GRACE_SECONDS);
}

void Window::SetIcon(Image icon) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                           icon.width * static_cast<int>(sizeof(Color32)), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::PollEvents(const Action<WindowEvent>& report) {
    if (StopSignals::TakeUp())
        report(WindowEvent::Stopped);
    for (SDL_Event event; !DisplayLoss::IsLost() && NextEvent(event);) {
        if (event.type == SDL_QUIT) {
            report(WindowEvent::Stopped);
        } else if (event.type == SDL_SYSWMEVENT) {
            NoteServerSize(*event.syswm.msg);
        } else if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                InputFeed::CancelTouches();
            for (const auto& [id, meaning] : WINDOW_EVENTS)
                if (event.window.event == id)
                    report(meaning);
        } else {
            FeedInput(event);
        }
    }
    if (DisplayLoss::IsLost())
        report(WindowEvent::DisplayLost);
}

// Reading the display's events flushes what the window asked of it, which waits when the display does not read.
bool Window::NextEvent(SDL_Event& event) {
    const DisplayWait waiting(*this);
    return SDL_PollEvent(&event) != 0;
}

void Window::Draw(const DrawList& list) {
    // The driver asks the server about the window to draw in it, and waits on the server to show it.
    if (DisplayLoss::IsLost())
        return;
    const DisplayWait waiting(*this);
    const Letterbox letterbox{SizeOf(&SDL_GL_GetDrawableSize), screenSize};
    const Rect area = letterbox.Area();
    graphics->SetViewport(letterbox.windowSize, area, area.width / screenSize.x);
    // Room is made first, so that the new pictures can take the memory of the old.
    textures.MakeRoomFor(list, graphics->Halvings());
    graphics->Draw(list);
}

Image Window::Capture() {
    return graphics->Capture();
}

void Window::Present() {
    if (DisplayLoss::IsLost())
        return;
    {
        const DisplayWait waiting(*this);
        SDL_GL_SwapWindow(window.get());
    }
    // From now on, a display that freezes freezes the game with it until it goes on, as it does every program on it.
    if (!hasShownAFrame.exchange(true)) {
        FollowThePlay();
        video.probe.reset();
    }
}

void Window::FeedInput(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION: InputFeed::Move(ToScreen(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            InputFeed::Press(ToScreen(event.button.x, event.button.y));
        else if (event.button.button == SDL_BUTTON_RIGHT)
            InputFeed::TapKey(Key::RightMouseButton);
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            InputFeed::Release(ToScreen(event.button.x, event.button.y));
        break;
    case SDL_DISPLAYEVENT:
        for (const auto& [code, orientation] : ORIENTATIONS)
            if (event.display.event == SDL_DISPLAYEVENT_ORIENTATION && event.display.data1 == code)
                AutoRotation::ReportDeviceOrientation(orientation);
        break;
    case SDL_MOUSEWHEEL: InputFeed::Scroll(event.wheel.preciseY); break;
    case SDL_KEYDOWN:
        if (event.key.repeat)
            break;
        if (event.key.keysym.sym == SDLK_F11)
            ToggleFullscreen();
        for (const auto& [code, key] : KEYS)
            if (event.key.keysym.sym == code)
                InputFeed::TapKey(key);
        break;
    }
}

Vector2 Window::ToScreen(int x, int y) const {
    return Letterbox{SizeOf(&SDL_GetWindowSize), screenSize}.ToScreen(Vector2(x + 0.5f, y + 0.5f));
}

// A server without a window manager leaves a window at its size when SDL asks for full screen or back, while SDL goes
// on to report the size that it asked for; and a window manager grants full screen later, when it will, and SDL does
// not report a size that it believes the window has already. So on X11 the size is the server's: asked once, then taken
// from each notice of a change that the server sends, which costs no round trip. SDL passes those notices on once asked
// to; any still queued, unread, when it is asked are passed on too.
void Window::FollowServerSize() {
    const std::optional<SDL_SysWMinfo> system = X11Of(window.get());
    XWindowAttributes shown;
    if (!system || !XGetWindowAttributes(system->info.x11.display, system->info.x11.window, &shown))
        return;
    serverWindow = system->info.x11.window;
    serverSize = Vector2(shown.width, shown.height);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void Window::NoteServerSize(const SDL_SysWMmsg& message) {
    if (message.subsystem != SDL_SYSWM_X11)
        return;
    const XEvent& notice = message.msg.x11.event;
    if (notice.type == ConfigureNotify && notice.xconfigure.window == serverWindow)
        serverSize = Vector2(notice.xconfigure.width, notice.xconfigure.height);
}

// In pixels: the server's, else as SDL measures it.
Vector2 Window::SizeOf(void (*measure)(SDL_Window*, int*, int*)) const {
    if (serverSize)
        return *serverSize;
    int width = 0;
    int height = 0;
    measure(window.get(), &width, &height);
    return Vector2(std::max(width, 1), std::max(height, 1));
}

void Window::ToggleFullscreen() {
    const bool isFullscreen = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN;
    const DisplayWait waiting(*this);
    SDL_SetWindowFullscreen(window.get(), isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::SetAroundDisplayWaits(Action<> letGoNow, Action<> takeBackNow) {
    letGo = std::move(letGoNow);
    takeBack = std::move(takeBackNow);
}

Window::DisplayWait::DisplayWait(const Window& window) : window(window) {
    window.letGo();
}

Window::DisplayWait::~DisplayWait() {
    window.takeBack();
}

bool Window::IsStopPending() {
    return StopSignals::IsPending();
}

// SDL's queue and Xlib's each lock themselves. Xlib reads what the display sent into its queue without waiting, and
// keeps it there for SDL: the look takes nothing.
bool Window::IsCloseWaiting() const {
    SDL_Event events[64];
    if (SDL_PeepEvents(events, 1, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0)
        return true;
    const int count =
        SDL_PeepEvents(events, static_cast<int>(std::size(events)), SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    for (int at = 0; at < count; ++at)
        if (events[at].window.event == SDL_WINDOWEVENT_CLOSE)
            return true;
    if (!serverDisplay || DisplayLoss::IsLost())
        return false;
    struct Look {
        const Window& window;
        bool isSeen = false;
    } look{*this};
    const auto see = [](Display*, XEvent* event, XPointer lookHere) -> Bool {
        Look& look = *reinterpret_cast<Look*>(lookHere);
        const XClientMessageEvent& message = event->xclient;
        look.isSeen = look.isSeen || (event->type == ClientMessage && message.window == look.window.serverWindow &&
                                      message.message_type == look.window.closeAtoms[0] && message.format == 32 &&
                                      static_cast<unsigned long>(message.data.l[0]) == look.window.closeAtoms[1]);
        return False;
    };
    XEvent none;
    XCheckIfEvent(serverDisplay, &none, see, reinterpret_cast<XPointer>(&look));
    return look.isSeen;
}

} // namespace desktop
