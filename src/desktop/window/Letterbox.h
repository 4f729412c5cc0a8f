#pragma once

#include "engine/math/Rect.h"

namespace desktop {

// The virtual screen, as large as it fits in the middle of a window.
struct Letterbox {
    // The screen for a window of this size at launch: its aspect, within those that the game is laid out for.
    static engine::Vector2 ScreenSizeFor(engine::Vector2 windowSize);

    engine::Rect Area() const;
    // From a point of the window, y down, to the screen, y up. A point on the bars lies outside the screen.
    engine::Vector2 ToScreen(engine::Vector2 point) const;

    engine::Vector2 windowSize;
    engine::Vector2 screenSize;
};

} // namespace desktop
