#pragma once

#include "engine/input/Input.h"

// A finger, or the mouse, as interface items see it.
struct spxUITouch : engine::Touch {
    static constexpr int MOUSE_POINTER_FINGER_ID = 9999;

    float deltaTime = 0;
};
