/*
 * Keeps a finger's last step and its start point, and derives from them whether it is a tap and
 * which way it moves. UpdatePosition has to run once per frame, since the direction looks only at
 * the newest delta.
 */
#include "ui/input/TouchInfo.h"

#include "engine/base/WorldLocal.h"
#include "engine/host/Screen.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float DEFAULT_DPI = 160;
constexpr float TAP_RADIUS = 0.2f; // inches
constexpr float MaxAlphaAngle = PI / 4;
const float MaxSnapDelta = std::sin(MaxAlphaAngle);

WorldLocal<float> stationaryDelta;

// Expects a unit vector: 0.8 along and 0.6 across passes, as 0.6 is under sin 45° = 0.707, and the
// reverse fails. The first test rejects a zero vector.
bool RunsAlong(float along, float across) {
    return std::abs(along) + MaxSnapDelta > 1 && std::abs(across) < MaxSnapDelta;
}

} // namespace

TouchInfo::TouchInfo(const Touch& touch)
    : id(touch.fingerId), phase(touch.phase), position(touch.position), previousPosition(touch.position),
      startPosition(touch.position) {}

float TouchInfo::StationaryDelta() {
    return *stationaryDelta;
}

void TouchInfo::SetStationaryDelta(float pixels) {
    *stationaryDelta = pixels;
}

float TouchInfo::GetDPI() {
    return Screen::Dpi() == 0 ? DEFAULT_DPI : Screen::Dpi();
}

void TouchInfo::UpdatePosition(Vector2 newPosition) {
    previousPosition = position;
    position = newPosition;
    delta = previousPosition - newPosition;
}

bool TouchInfo::IsTap() const {
    // At 160 dpi the radius is 32 pixels, measured from the start point, so a finger that wanders
    // off and returns counts as a tap again.
    return (position - startPosition).Length() < TAP_RADIUS * GetDPI();
}

TouchInfo::TouchMoveDirection TouchInfo::GetTouchMoveDirection() const {
    using enum TouchMoveDirection;
    if (delta.Length() < StationaryDelta())
        return OTHER;
    const Vector2 against = delta.Normalized();
    if (RunsAlong(against.y, against.x))
        return against.y > 0 ? DOWN : UP;
    if (RunsAlong(against.x, against.y))
        return against.x > 0 ? LEFT : RIGHT;
    return OTHER;
}
