#pragma once

#include "engine/input/Input.h"

#include <memory>

// One finger from its press to its release, in screen pixels.
struct TouchInfo {
    enum class TouchMoveDirection { UP, RIGHT, DOWN, LEFT, OTHER };

    TouchInfo() = default;
    explicit TouchInfo(const engine::Touch& touch);

    // The shortest move in one frame that has a direction.
    static float StationaryDelta();
    static void SetStationaryDelta(float pixels);
    static float GetDPI();

    void UpdatePosition(engine::Vector2 newPosition);
    bool IsTap() const;
    bool IsStationary() const { return IsTap(); }
    // The way the finger went in the last frame.
    TouchMoveDirection GetTouchMoveDirection() const;

    int id = 0;
    engine::TouchPhase phase = engine::TouchPhase::Began;
    engine::Vector2 delta; // previous minus new: it points against the movement
    engine::Vector2 position;
    engine::Vector2 previousPosition;
    engine::Vector2 startPosition;
};

// The followed touch is updated in place, so a listener may keep it and read it later.
using SharedTouch = std::shared_ptr<const TouchInfo>;
