#pragma once

#include "engine/math/Rect.h"

namespace engine {

// On the screen when x, y and z all lie between -w and w.
struct ClipPoint {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;
};

// How a camera maps the world onto the screen.
struct Projection {
    // A unit is a pixel, from the screen's bottom-left corner.
    static Projection ForPixels(Vector2 screenSize);

    ClipPoint Project(Vector3 world) const {
        const Vector3 seen = toView.TransformVector(world - eye);
        const float w = isPerspective ? seen.z : 1;
        return {seen.x * scale.x + shift.x * w, seen.y * scale.y + shift.y * w, seen.z * depthScale + depthShift, w};
    }
    // False only when nothing in the box can be on the screen.
    bool MaySee(const Bounds& bounds) const;

    Vector3 eye; // subtracted first, so that nothing jitters far from the origin
    Matrix toView;
    Vector2 scale = Vector2::One();
    Vector2 shift;
    float depthScale = 0;
    float depthShift = 0;
    bool isPerspective = false;
};

} // namespace engine
