#pragma once

#include "engine/math/Vector.h"

#include <span>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class Key { Escape, Q, W, E, Up, Down, Left, Right, RightMouseButton };

// In pixels of the virtual screen, from its bottom-left corner.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 deltaPosition;
};

// This frame's input. The mouse is finger 0 as well as a mouse. A press and a release that arrive within one tick are
// spread over two.
class Input {
public:
    static std::span<const Touch> Touches();

    static Vector2 MousePosition();
    static bool IsMouseDown();
    static bool WasMousePressed();
    static bool WasMouseReleased();
    static float MouseWheel();

    static bool WasKeyPressed(Key key);
    static bool WasKeyReleased(Key key);

    // The world's first step of a tick: takes in what has been fed.
    static void BeginFrame();
};

// How the window, a test or a bot supplies input; it shows from the next tick.
class InputFeed {
public:
    static void Press(Vector2 position, int fingerId = 0);
    // Without a press, finger 0 only moves the mouse.
    static void Move(Vector2 position, int fingerId = 0);
    static void Release(Vector2 position, int fingerId = 0);
    // When the window loses the pointer in the middle of a drag.
    static void CancelTouches();
    static void Scroll(float notches);
    static void TapKey(Key key);
};

} // namespace engine
