/*
 * Finds the boxes that a ray meets. Boxes enter a shared list when enabled and leave it when
 * disabled; Pick and PickAll filter that list by layer and ask DistanceAlong for each box left.
 * They normalise the ray first, so that distances come out in world units and can be compared with
 * maxDistance.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/base/WorldLocal.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

WorldLocal<std::vector<Ref<BoxCollider>>> enabledBoxes;

} // namespace

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Add("size", &BoxCollider::size);
    fields.Add("center", &BoxCollider::center);
}

Ref<BoxCollider> BoxCollider::Pick(const Ray& ray, float maxDistance, Layer mask) {
    constexpr float EQUALLY_NEAR = 0.002f; // rounding must not decide between boxes at one depth
    const Ray unitRay{ray.origin, ray.direction.Normalized()};
    Ref<BoxCollider> picked;
    float nearest = maxDistance;
    for (const Ref<BoxCollider>& box : *enabledBoxes) {
        if (!HasFlag(mask, box->Owner()->GetLayer()))
            continue;
        const std::optional<float> distance = box->DistanceAlong(unitRay);
        if (distance && *distance <= nearest + EQUALLY_NEAR) {
            picked = box;
            // The minimum keeps the tolerance from creeping: after 5.000, a box at 5.001 is picked
            // but nearest stays 5.000, so one at 5.003 loses.
            nearest = std::min(nearest, *distance);
        }
    }
    return picked;
}

std::vector<Ref<BoxCollider>> BoxCollider::PickAll(const Ray& ray, float maxDistance, Layer mask) {
    const Ray unitRay{ray.origin, ray.direction.Normalized()};
    std::vector<std::pair<float, Ref<BoxCollider>>> hits;
    for (const Ref<BoxCollider>& box : *enabledBoxes)
        if (HasFlag(mask, box->Owner()->GetLayer()))
            if (const std::optional<float> distance = box->DistanceAlong(unitRay); distance && *distance <= maxDistance)
                hits.emplace_back(*distance, box);
    // Stable, so boxes at the same distance stay in the order they were enabled.
    std::ranges::stable_sort(hits, {}, &std::pair<float, Ref<BoxCollider>>::first);
    std::vector<Ref<BoxCollider>> boxes;
    boxes.reserve(hits.size());
    for (const auto& hit : hits)
        boxes.push_back(hit.second);
    return boxes;
}

Bounds BoxCollider::WorldBounds() const {
    return Bounds{center, size}.Transformed(GetTransform()->LocalToWorld());
}

void BoxCollider::OnEnable() {
    enabledBoxes->push_back(this);
}

void BoxCollider::OnDisable() {
    // Keeps the order of the rest, which decides between equally near boxes in Pick.
    std::erase(*enabledBoxes, Ref<BoxCollider>(this));
}

std::optional<float> BoxCollider::DistanceAlong(const Ray& ray) const {
    const Matrix toLocal = GetTransform()->LocalToWorld().Inverse();
    const Vector3 start = toLocal.TransformPoint(ray.origin) - center;
    // Not normalised again, so distances stay in world units. For a box of size 2 scaled by 2, a
    // ray starting 10 away has a local start of -5 and a direction of 0.5: the middle is at 10,
    // the face 2 before it, the hit at 8.
    const Vector3 direction = toLocal.TransformVector(ray.direction);
    if (direction == Vector3{})
        return std::nullopt; // scaled to nothing

    // Starting at 0 gives a ray from inside the distance 0 and makes boxes behind it a miss.
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    for (const auto axis : {&Vector3::x, &Vector3::y, &Vector3::z}) {
        const float half = std::abs(size.*axis) / 2;
        // A ray parallel to these faces cannot be divided by; it is either between them all the
        // way or never.
        if (direction.*axis == 0) {
            if (std::abs(start.*axis) > half)
                return std::nullopt;
            continue;
        }
        const float toMiddle = -(start.*axis) / direction.*axis;
        const float toFace = half / std::abs(direction.*axis);
        enter = std::max(enter, toMiddle - toFace);
        leave = std::min(leave, toMiddle + toFace);
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

} // namespace engine
