/*
 * Implements rotations, with glm doing the products, normalising and interpolation. ToGlm and
 * FromGlm are the only crossing between the two types. AboutAxis, Lerp and Slerp normalise their
 * results, while a product is returned as computed.
 */
#include "engine/math/Quaternion.h"

#include "engine/data/DataNode.h"
#include "engine/data/Fields.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace engine {

namespace {

glm::quat ToGlm(Quaternion q) {
    // The constructor of glm takes w first, whereas Quaternion stores it last.
    return {q.w, q.x, q.y, q.z};
}

Quaternion FromGlm(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}

// Rounding noise just below zero reads as 0, not as nearly 360.
float PositiveDegrees(float radians) {
    const float degrees = radians * RADIANS_TO_DEGREES;
    return std::abs(degrees) < 1e-4f ? 0 : Repeat(degrees, 360);
}

} // namespace

Quaternion Quaternion::Euler(Vector3 degrees) {
    // The rightmost factor acts on a point first, so this order means z, then x, then y.
    return AboutAxis({0, 1, 0}, degrees.y) * AboutAxis({1, 0, 0}, degrees.x) * AboutZ(degrees.z);
}

Quaternion Quaternion::AboutZ(float degrees) {
    // A quaternion holds the cosine and sine of half the angle: 90 degrees gives about 0.707 for
    // both w and z.
    const Vector2 half = Direction(degrees / 2);
    return {0, 0, half.y, half.x};
}

Quaternion Quaternion::AboutAxis(Vector3 axis, float degrees) {
    const Vector3 unit = axis.Normalized();
    return FromGlm(glm::angleAxis(degrees * DEGREES_TO_RADIANS, glm::vec3(unit.x, unit.y, unit.z))).Normalized();
}

void Quaternion::Describe(Fields<Quaternion>& fields) {
    fields.Add("x", &Quaternion::x);
    fields.Add("y", &Quaternion::y);
    fields.Add("z", &Quaternion::z);
    fields.Add("w", &Quaternion::w);
}

bool Quaternion::ReadShortForm(const DataNode& node, Quaternion& value) {
    if (node.IsScalar())
        value = AboutZ(node.AsFloat());
    else if (node.IsList() && node.Size() == 3)
        value = Euler({node[0].AsFloat(), node[1].AsFloat(), node[2].AsFloat()});
    else
        return false;
    return true;
}

Vector3 Quaternion::EulerAngles() const {
    const float sinX = 2 * (w * x - y * z);
    // Reached when x is within about 0.26 degrees of straight up or down, where both atan2 calls
    // below would work on values near 0. It also catches a sine that rounding has pushed past 1,
    // for which asin has no result. Here x becomes exactly 90 or 270.
    if (std::abs(sinX) > 0.99999f) // y and z turn about one axis here: y takes all of it
        return {PositiveDegrees(Sign(sinX) * PI / 2), PositiveDegrees(2 * std::atan2(y, w)), 0};
    return {PositiveDegrees(std::asin(sinX)), PositiveDegrees(std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y))),
            PositiveDegrees(std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z)))};
}

Quaternion Quaternion::Normalized() const {
    return FromGlm(glm::normalize(ToGlm(*this)));
}

Quaternion Quaternion::operator*(Quaternion other) const {
    return FromGlm(ToGlm(*this) * ToGlm(other));
}

Vector3 Quaternion::operator*(Vector3 point) const {
    // Equals the full quaternion product only for unit length. Turning (1, 0, 0) by 90 degrees
    // about z gives a twist of (0, 1.414, 0), and the sum (1, 0, 0) + (0, 1, 0) + (-1, 0, 0) = (0,
    // 1, 0).
    const Vector3 axis{x, y, z};
    const Vector3 twist = Cross(axis, point) * 2;
    return point + twist * w + Cross(axis, twist);
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    const glm::quat a = ToGlm(from);
    const glm::quat b = ToGlm(to);
    // A quaternion and its negative are the same rotation, so a negative dot product is turned
    // round to avoid the long way. The blend runs straight between the two and loses length, hence
    // the normalising.
    return FromGlm(glm::lerp(a, glm::dot(a, b) < 0 ? -b : b, Clamp01(t))).Normalized();
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    // The slerp of glm picks the shorter way itself.
    return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), Clamp01(t))).Normalized();
}

} // namespace engine
