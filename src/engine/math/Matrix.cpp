/*
 * Composes affine maps and inverts them through cross products of their axes.
 */
#include "engine/math/Matrix.h"

#include <cmath>

namespace engine {

Matrix Matrix::Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix matrix{{scale.x, 0, 0}, {0, scale.y, 0}, {0, 0, scale.z}, position};
    if (rotation == Quaternion{})
        return matrix;
    return {rotation * matrix.xAxis, rotation * matrix.yAxis, rotation * matrix.zAxis, position};
}

Matrix Matrix::Inverse() const {
    // A flattened z axis is replaced by the unit normal of the plane, which makes the determinant
    // the area spanned by x and y instead of 0.
    const Vector3 depthAxis = zAxis == Vector3{} ? Cross(xAxis, yAxis).Normalized() : zAxis;
    const Vector3 xRow = Cross(yAxis, depthAxis);
    const float determinant = Dot(xAxis, xRow);
    // Rejects zero, subnormal, infinite and NaN determinants before the divisions.
    if (!std::isnormal(determinant))
        return {{}, {}, {}, {}};

    const Vector3 yRow = Cross(depthAxis, xAxis);
    const Vector3 zRow = Cross(xAxis, yAxis);
    Matrix inverse{Vector3{xRow.x, yRow.x, zRow.x} / determinant,
                   Vector3{xRow.y, yRow.y, zRow.y} / determinant,
                   Vector3{xRow.z, yRow.z, zRow.z} / determinant,
                   {}};
    // Needs the finished axes: with a scale of 2 and an origin at 6, the inverse has its origin at
    // -3.
    inverse.origin = -inverse.TransformVector(origin);
    return inverse;
}

} // namespace engine
