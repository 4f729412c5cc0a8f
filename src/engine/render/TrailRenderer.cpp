/*
 * Records where an object has been and draws a tapering ribbon through those points. Each
 * LateUpdate ages the points, then adds or moves the newest, then trims the old end; this order
 * lets a new point start at age zero. Draw measures the whole ribbon first, because width, colour
 * and sprite position depend on the share of the length from the newest point.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
    fields.Base<Renderer>();
    fields.Add("time", &TrailRenderer::time);
    fields.Add("startWidth", &TrailRenderer::startWidth);
    fields.Add("endWidth", &TrailRenderer::endWidth);
    fields.Add("minVertexDistance", &TrailRenderer::minVertexDistance);
    fields.Add("color", &TrailRenderer::color);
    fields.Add("sprite", &TrailRenderer::sprite);
    fields.Add("isAdditive", &TrailRenderer::isAdditive);
    fields.Add("isEmitting", &TrailRenderer::isEmitting);
}

Bounds TrailRenderer::WorldBounds() const {
    Bounds bounds{points.empty() ? GetTransform()->Position() : points.front().position, {}};
    for (const Point& point : points)
        bounds.Encapsulate(point.position);
    // Half of this falls on each side, which covers half of the ribbon's greatest width.
    bounds.size += Vector2::One() * std::max(startWidth, endWidth);
    return bounds;
}

void TrailRenderer::Draw(DrawList& list) const {
    const auto lengthBefore = [this](std::size_t i) { return (points[i].position - points[i - 1].position).Length(); };
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += lengthBefore(i);
    // Covers fewer than two points, and keeps the division by length below from dividing by zero.
    if (length == 0)
        return;

    plain.blend = isAdditive ? Blend::Additive : Blend::Premultiplied;
    const SpriteDefinition* definition = sprite.Definition();
    const Material& material = definition ? *sprite.atlas->MaterialOf(*definition, plain.blend) : plain;
    const Rect uv = definition ? definition->uv : Rect{};

    // Runs from the oldest point, where the share is 1, to the newest, where it is 0. With
    // segments of 30 and 10 the shares are 1, 10 / 40 = 0.25 and 0.
    float left = length;
    std::array<Vertex, 2> older = CrossSection(0, 1, uv);
    for (std::size_t i = 1; i < points.size(); ++i) {
        left -= lengthBefore(i);
        const std::array<Vertex, 2> newer = CrossSection(i, Clamp01(left / length), uv);
        list.AddQuad(material, {newer[0], older[0], newer[1], older[1]});
        older = newer;
    }
}

void TrailRenderer::LateUpdate() {
    for (Point& point : points)
        point.age += Time::DeltaTime();
    if (isEmitting)
        Follow(GetTransform()->Position());
    DropExpired();
}

void TrailRenderer::Follow(Vector3 position) {
    const std::size_t count = points.size();
    // An object at rest adds nothing, so its last point ages too and the ribbon runs out.
    if (count > 0 && points.back().position == position)
        return;
    // The last point is replaced until it is far enough from the one before. With a distance of 12
    // and a first point at 0, positions 5, 10 and 15 replace each other; 15 stays when 20 arrives.
    if (count > 1 && (points[count - 1].position - points[count - 2].position).Length() < minVertexDistance)
        points.pop_back();
    points.push_back({position});
}

// The end slides along its segment instead of jumping from point to point.
void TrailRenderer::DropExpired() {
    // Ages fall from front to back, so everything before the first living point has expired.
    auto first = std::ranges::find_if(points, [this](const Point& point) { return point.age < time; });
    if (first != points.begin() && first != points.end()) {
        const Point& living = *first;
        Point& expired = *--first;
        // With a time of 0.5 and ages of 0.6 and 0.4, the end moves halfway to the living point.
        // Its age is set to the limit, so it goes on sliding next time.
        expired = {Lerp(expired.position, living.position, InverseLerp(expired.age, living.age, time)), time};
    }
    points.erase(points.begin(), first);
}

std::array<Vertex, 2> TrailRenderer::CrossSection(std::size_t index, float along, const Rect& uv) const {
    // The direction is taken across both neighbours, which smooths the corners; at either end the
    // point itself stands in for the missing one.
    const Vector3 before = points[index == 0 ? 0 : index - 1].position;
    const Vector3 after = points[std::min(index + 1, points.size() - 1)].position;
    const Vector2 backwards = (before - after).XY().Normalized();
    // A quarter turn of the direction, half the width long: from 20 to 0, a share of 0.25 gives 15
    // / 2 = 7.5.
    const Vector2 side = Vector2(-backwards.y, backwards.x) * (Lerp(startWidth, endWidth, along) / 2);

    const Vector3 middle = points[index].position;
    const Color32 tint = Color32::From(color.Evaluate(along).Premultiplied());
    const float u = uv.x + uv.width * along;
    return {Vertex{middle - side, {u, uv.y}, tint}, Vertex{middle + side, {u, uv.Max().y}, tint}};
}

} // namespace engine
