// A display that the server took away from the game: its error box would come up on a server that the player may no
// longer see the game on, and SDL's box stays up after the game has ended. Alone in its process, as the loss is the
// process's for good.
#include "desktop/window/DisplayLoss.h"
#include "desktop/window/Window.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <gtest/gtest.h>

// After gtest, whose names Xlib's macros would take.
#include <X11/Xlib.h>

namespace {

using namespace std::chrono_literals;

// The windows at the top of the display's screen, as another program on it sees them.
std::vector<::Window> TopLevelWindows(Display* display) {
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    std::vector<::Window> windows(children, children + count);
    XFree(children);
    return windows;
}

// SDL shows its box from a process of its own, which would wait on the lost display for ever: the call comes back once
// it has ended.
void EndTheBoxes() {
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream children(task.path() / "children");
        for (pid_t child = 0; children >> child;)
            kill(child, SIGKILL);
    }
}

TEST(Window, ShowsNoErrorBoxOnceItsDisplayIsLost) {
    desktop::DisplayLoss::Watch();
    desktop::DisplayLoss::SetProgressAtStake(true, [] {});
    // Handed over to the game as it opens, as the window's connections are.
    Display* game = XOpenDisplay(nullptr);
    ASSERT_NE(game, nullptr);
    const ::Window window = XCreateSimpleWindow(game, DefaultRootWindow(game), 0, 0, 16, 16, 0, 0, 0);
    XSync(game, False);
    // The desktop takes the window away, and the game's connection with it, while the server lives on.
    Display* desktop = XOpenDisplay(nullptr);
    ASSERT_NE(desktop, nullptr);
    XKillClient(desktop, window);
    XSync(desktop, False);
    XSync(game, False);
    ASSERT_TRUE(desktop::DisplayLoss::IsLost());

    const std::vector<::Window> before = TopLevelWindows(desktop);
    std::future<void> shown = std::async(std::launch::async, [] { desktop::Window::ShowError("The game has ended."); });
    // SDL's box is a window of its own, and the call returns only once it is closed.
    for (int look = 0; look < 300 && shown.wait_for(100ms) != std::future_status::ready; ++look) {
        const std::vector<::Window> now = TopLevelWindows(desktop);
        if (now.size() > before.size()) {
            EndTheBoxes();
            FAIL() << "an error box came up on the lost display";
        }
    }
    EXPECT_EQ(shown.wait_for(0s), std::future_status::ready) << "the error neither came back nor showed a box in 30 s";
    XCloseDisplay(desktop);
    XCloseDisplay(game); // returns at once on a lost display, and frees it
}

} // namespace
