// A real window on a display without a window manager, as a bare Xvfb gives: the server leaves a window at its size
// when full screen is asked for, and SDL then reports the size of the display all the same.
#include "desktop/window/Window.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "support/TestWorld.h"

#include <SDL.h>
#include <gtest/gtest.h>

// After the test framework, some of whose names the X headers define as macros.
#include <SDL_syswm.h>
#include <X11/Xlib.h>

using namespace desktop;
using namespace engine;

namespace {

void Push(SDL_Event event) {
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void PressF11() {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    event.key.keysym.sym = SDLK_F11;
    Push(event);
}

void MoveMouseTo(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    event.motion.x = x;
    event.motion.y = y;
    Push(event);
}

// As a window manager does, when it grants full screen or takes it back: the server changes the window's size without
// SDL asking for it, and without SDL ever reporting it when that is the size SDL believes the window to have already.
void ResizeOnTheServer(int width, int height) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &system)) << SDL_GetError();
    XResizeWindow(system.info.x11.display, system.info.x11.window, width, height);
    XSync(system.info.x11.display, False);
}

// In pixels of the window, y down from its top-left corner.
struct Picture {
    int x;
    int y;
    int width;
    int height;
};

} // namespace

TEST(Window, KeepsThePictureAndTheMouseInLineThroughFullScreenAndResizes) {
    TestWorld world;
    desktop::Window window({.width = 800, .height = 450});
    ASSERT_EQ(window.ScreenSize(), Vector2(2208, 1242));
    const auto pollEvents = [&] { window.PollEvents([](WindowEvent) {}); };

    struct Size {
        int width;
        int height;
    };
    const struct {
        const char* step;
        int f11Presses;
        Size asked;    // through SDL
        Size onServer; // behind SDL's back
        Picture picture;
    } steps[] = {
        {"as launched", 0, {}, {}, {0, 0, 800, 450}},
        {"full screen asked for", 1, {}, {}, {0, 0, 800, 450}},
        {"and back", 1, {}, {}, {0, 0, 800, 450}},
        {"wider", 0, {1000, 500}, {}, {56, 0, 889, 500}},
        {"full screen and back, wider", 2, {}, {}, {56, 0, 889, 500}},
        {"square", 0, {600, 600}, {}, {0, 131, 600, 338}},
        {"full screen asked for, square", 1, {}, {}, {0, 131, 600, 338}},
        {"full screen granted a frame later", 0, {}, {1600, 900}, {0, 0, 1600, 900}},
        {"back asked for", 1, {}, {}, {0, 0, 1600, 900}},
        {"back granted a frame later", 0, {}, {600, 600}, {0, 131, 600, 338}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        for (int press = 0; press < s.f11Presses; ++press) {
            PressF11();
            pollEvents();
        }
        if (s.asked.width > 0)
            SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), s.asked.width, s.asked.height);
        if (s.onServer.width > 0)
            ResizeOnTheServer(s.onServer.width, s.onServer.height);
        pollEvents();

        DrawList list;
        window.Draw(list);
        const Image shown = window.Capture();
        window.Present();
        EXPECT_EQ(shown.width, s.picture.width);
        EXPECT_NEAR(shown.height, s.picture.height, 1);

        // The picture's corners and middle are the screen's, whatever SDL believes the window's size to be.
        const Picture& p = s.picture;
        const struct {
            int x;
            int y;
            Vector2 onScreen;
        } points[] = {{p.x, p.y, {0, 1242}},
                      {p.x + p.width / 2, p.y + p.height / 2, {1104, 621}},
                      {p.x + p.width - 1, p.y + p.height - 1, {2208, 0}}};
        for (const auto& point : points) {
            MoveMouseTo(point.x, point.y);
            pollEvents();
            world.Tick();
            EXPECT_NEAR(Input::MousePosition().x, point.onScreen.x, 4) << point.x << ", " << point.y;
            EXPECT_NEAR(Input::MousePosition().y, point.onScreen.y, 4) << point.x << ", " << point.y;
        }
    }
}
