#pragma once

#include "desktop/window/Window.h"
#include "engine/render/FrameBuilder.h"

namespace app {

class Game;

// Plays a launched game in a window, in real time.
class MainLoop {
public:
    MainLoop(Game& game, desktop::Window& window) : game(game), window(window) {}

    // Until the window is closed, its display is lost or the game asks to quit.
    void Run();
    bool IsDisplayLost() const { return isDisplayLost; }

private:
    void Window_OnEvent(desktop::WindowEvent event);
    void RunTicks(int count);
    void Draw();
    bool IsOver() const;

    Game& game;
    desktop::Window& window;
    engine::FrameBuilder frameBuilder;
    bool isClosed = false;
    bool isDisplayLost = false;
};

} // namespace app
