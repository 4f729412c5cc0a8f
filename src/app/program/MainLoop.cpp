#include "app/program/MainLoop.h"

#include "app/Game.h"
#include "desktop/window/TickPacer.h"
#include "engine/host/Platform.h"

#include <thread>

using namespace desktop;
using namespace engine;

namespace app {
namespace {

constexpr std::chrono::milliseconds BACKGROUND_NAP{50};

} // namespace

void MainLoop::Run() {
    TickPacer pacer(TickPacer::Clock::now());
    while (!IsOver()) {
        window.PollEvents({this, &MainLoop::Window_OnEvent});
        if (game.IsInBackground()) {
            std::this_thread::sleep_for(BACKGROUND_NAP);
            pacer = TickPacer(TickPacer::Clock::now());
        } else {
            RunTicks(pacer.TakeDueTicks(TickPacer::Clock::now()));
            std::this_thread::sleep_until(pacer.NextTick());
        }
    }
    game.Quit();
}

void MainLoop::Window_OnEvent(WindowEvent event) {
    switch (event) {
    case WindowEvent::Minimised: return game.SetInBackground(true);
    case WindowEvent::Restored: return game.SetInBackground(false);
    case WindowEvent::FocusLost: return game.SetFocus(false);
    case WindowEvent::FocusGained: return game.SetFocus(true);
    case WindowEvent::Closed: isClosed = true; return;
    case WindowEvent::DisplayLost: isDisplayLost = true;
    }
}

// Only the last one is drawn, so a slow machine drops pictures before it slows the game.
void MainLoop::RunTicks(int count) {
    for (int left = count; left > 0 && !IsOver(); --left)
        game.GetWorld().Tick(left == 1 ? Action<>(this, &MainLoop::Draw) : nullptr);
}

void MainLoop::Draw() {
    window.Draw(frameBuilder.Build());
    window.Present();
}

bool MainLoop::IsOver() const {
    return isClosed || isDisplayLost || game.GetWorld().GetDevices().platform->IsQuitRequested();
}

} // namespace app
