/*
 * Small helpers for numbers, points, contacts and scene objects, which share no state. The Vector3
 * forms of Rotate and Clamp do their x and y through the Vector2 forms and treat z apart.
 */
#include "core/utility/CommonUtility.h"

#include "engine/math/Scalar.h"
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace CommonUtility {
namespace {

// The member pointer picks which vector of a contact is averaged. An empty span would divide by
// zero, so callers must pass a contact.
Vector2 Average(std::span<const Hit2D> contacts, Vector2 Hit2D::*member) {
    Vector2 sum;
    for (const Hit2D& contact : contacts)
        sum += contact.*member;
    return sum / static_cast<float>(contacts.size());
}

} // namespace

void SetObjectActive(Ref<SceneObject> object, bool active) {
    // Compares the object's own flag, not whether its parents are active, and accepts an empty
    // reference.
    if (object && object->IsActiveSelf() != active)
        object->SetActive(active);
}

bool IsEqualRealNumbers(float leftOperand, float rightOperand) {
    return std::abs(leftOperand - rightOperand) <= 1e-9f;
}

float RoundToValue(float sourceValue, float roundedValue) {
    // Rounds up, not to the nearest: 7 in steps of 5 gives 10, and -7 gives -5.
    return std::ceil(sourceValue / roundedValue) * roundedValue;
}

int RoundToValue(int sourceValue, int roundedValue) {
    // Divides as floats, since an integer division would drop the remainder before ceil could see
    // it.
    const double multiples = std::ceil(static_cast<float>(sourceValue) / static_cast<float>(roundedValue));
    return TruncateToInt(multiples * roundedValue);
}

bool SolveQuadraticEquation(float a, float b, float c, float& minRoot, float& maxRoot) {
    minRoot = maxRoot = -1;
    const float discriminant = b * b - 4 * a * c;
    if (discriminant < 0 || (a == 0 && b == 0))
        return false;
    // Without a the equation is linear, and its one root is given as both.
    if (a == 0) {
        minRoot = maxRoot = -c / b;
        return true;
    }
    const float first = (-b - std::sqrt(discriminant)) * 0.5f / a;
    const float second = (std::sqrt(discriminant) - b) * 0.5f / a;
    // A negative a swaps the order of the two, so they are sorted here. For 1, -3, 2 the
    // discriminant is 1 and the roots are 1 and 2.
    minRoot = std::min(first, second);
    maxRoot = std::max(first, second);
    return true;
}

Vector2 Rotate(Vector2 anchor, Vector2 point, float degrees) {
    // The point is an offset from the anchor, not a place in the same space: anchor (1, 0), point
    // (1, 0) and 90 degrees give (1, 1).
    return anchor + point.Rotated(degrees);
}

Vector3 Rotate(Vector3 anchor, Vector3 point, float degrees) {
    // The depth is the anchor's; the point's own z is dropped.
    return {Rotate(anchor.XY(), point.XY(), degrees), anchor.z};
}

Vector2 Clamp(Vector2 point, Vector2 min, Vector2 max) {
    return {engine::Clamp(point.x, min.x, max.x), engine::Clamp(point.y, min.y, max.y)};
}

Vector3 Clamp(Vector3 point, Vector3 min, Vector3 max) {
    return {Clamp(point.XY(), min.XY(), max.XY()), engine::Clamp(point.z, min.z, max.z)};
}

Vector2 GetAverageContactPoint(std::span<const Hit2D> contacts) {
    return Average(contacts, &Hit2D::point);
}

Vector2 GetAverageNormal(std::span<const Hit2D> contacts) {
    return Average(contacts, &Hit2D::normal);
}

void DestroyAllChildrens(Ref<Transform> parent) {
    // Walks a copy of the list, so a change to the parent's children cannot upset the loop.
    for (const Ref<Transform>& child : std::vector(parent->Children()))
        Destroy(child->Owner());
}

} // namespace CommonUtility
