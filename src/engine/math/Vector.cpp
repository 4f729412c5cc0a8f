#include "engine/math/Vector.h"

#include "engine/data/DataNode.h"
#include "engine/data/Fields.h"

#include <cmath>

namespace engine {

namespace {
constexpr float SHORTEST_DIRECTION = 1e-5f;
}

void Vector2::Describe(Fields<Vector2>& fields) {
    fields.Add("x", &Vector2::x);
    fields.Add("y", &Vector2::y);
}

bool Vector2::ReadShortForm(const DataNode& node, Vector2& value) {
    if (node.IsScalar())
        value = One() * node.AsFloat();
    return node.IsScalar();
}

float Vector2::Length() const {
    return std::sqrt(SquaredLength());
}

Vector2 Vector2::Normalized() const {
    const float length = Length();
    return length > SHORTEST_DIRECTION ? *this / length : Vector2{};
}

Vector2 Vector2::Rotated(float degrees) const {
    const Vector2 axis = Direction(degrees);
    return {x * axis.x - y * axis.y, x * axis.y + y * axis.x};
}

void Vector3::Describe(Fields<Vector3>& fields) {
    fields.Add("x", &Vector3::x);
    fields.Add("y", &Vector3::y);
    fields.Add("z", &Vector3::z);
}

bool Vector3::ReadShortForm(const DataNode& node, Vector3& value) {
    if (node.IsScalar())
        value = One() * node.AsFloat();
    return node.IsScalar();
}

float Vector3::Length() const {
    return std::sqrt(SquaredLength());
}

Vector3 Vector3::Normalized() const {
    const float length = Length();
    return length > SHORTEST_DIRECTION ? *this / length : Vector3{};
}

float AngleBetween(Vector2 a, Vector2 b) {
    return std::abs(SignedAngle(a, b));
}

float SignedAngle(Vector2 from, Vector2 to) {
    if (from == Vector2{} || to == Vector2{})
        return 0;
    return std::atan2(from.x * to.y - from.y * to.x, Dot(from, to)) * RADIANS_TO_DEGREES;
}

Vector2 Direction(float degrees) {
    return {std::cos(degrees * DEGREES_TO_RADIANS), std::sin(degrees * DEGREES_TO_RADIANS)};
}

} // namespace engine
