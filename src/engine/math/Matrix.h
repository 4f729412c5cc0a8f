#pragma once

#include "engine/math/Quaternion.h"

namespace engine {

// An affine map, held as the images of the three axes and of the origin; the identity by default.
struct Matrix {
    Vector3 xAxis{1, 0, 0};
    Vector3 yAxis{0, 1, 0};
    Vector3 zAxis{0, 0, 1};
    Vector3 origin;

    // Scales, then rotates, then moves.
    static Matrix Compose(Vector3 position, Quaternion rotation, Vector3 scale);

    constexpr Vector3 TransformVector(Vector3 v) const { return xAxis * v.x + yAxis * v.y + zAxis * v.z; }
    constexpr Vector3 TransformPoint(Vector3 point) const { return TransformVector(point) + origin; }
    // A map that flattens only z is still inverted in the plane; one that flattens more maps everything to zero.
    Matrix Inverse() const;

    bool operator==(const Matrix&) const = default;
    constexpr Matrix operator*(const Matrix& inner) const {
        return {TransformVector(inner.xAxis), TransformVector(inner.yAxis), TransformVector(inner.zAxis),
                TransformPoint(inner.origin)};
    }
};

} // namespace engine
