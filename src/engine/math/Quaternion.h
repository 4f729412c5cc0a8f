#pragma once

#include "engine/math/Vector.h"

namespace engine {

// A rotation; the identity by default. Euler angles are in degrees and apply about z, then x, then y.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static Quaternion Euler(Vector3 degrees);
    static Quaternion AboutZ(float degrees);
    static Quaternion AboutAxis(Vector3 axis, float degrees);

    static void Describe(Fields<Quaternion>& fields);
    // Content gives an angle about z, or three Euler angles.
    static bool ReadShortForm(const DataNode& node, Quaternion& value);

    // Each from 0 to 360.
    Vector3 EulerAngles() const;
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    // The identity when all four components are 0.
    Quaternion Normalized() const;

    bool operator==(const Quaternion&) const = default;
    Quaternion operator*(Quaternion other) const;
    Vector3 operator*(Vector3 point) const;
};

// Both take the shorter way round.
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);

} // namespace engine
