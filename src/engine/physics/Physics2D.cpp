#include "engine/physics/Physics2D.h"

#include "engine/scene/SceneObject.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float TOUCHING = 0.01f;      // a gap, in units, that counts as none
constexpr float SHORTEST_LINE = 0.05f; // between two points, that still has a direction to trust
constexpr int MOST_STEPS = 32;

// A shape that moves in a straight line from the origin.
struct Sweep {
    ConvexShape shape;
    Vector2 direction; // of length 1, or zero
    float distance = 0;
};

// The nearest points of two shapes' hulls, their radii left out.
struct Nearest {
    Vector2 onTarget;
    Vector2 toCaster;
};

b2DistanceProxy ProxyOf(const ConvexShape& shape, std::array<b2Vec2, ConvexShape::CAPACITY>& storage) {
    std::ranges::transform(shape.Points(), storage.begin(), [](Vector2 point) { return b2Vec2(point.x, point.y); });
    b2DistanceProxy proxy;
    proxy.Set(storage.data(), static_cast<int>(shape.count), 0);
    return proxy;
}

Nearest FindNearest(const ConvexShape& target, const ConvexShape& caster, Vector2 casterOffset) {
    std::array<b2Vec2, ConvexShape::CAPACITY> targetPoints;
    std::array<b2Vec2, ConvexShape::CAPACITY> casterPoints;
    // Measured from where the caster has got to, the small numbers are the ones that matter.
    const b2DistanceInput input{ProxyOf(target, targetPoints), ProxyOf(caster, casterPoints),
                                b2Transform({-casterOffset.x, -casterOffset.y}, b2Rot(0)),
                                b2Transform({0, 0}, b2Rot(0)), false};
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    const Vector2 onTarget{output.pointA.x, output.pointA.y};
    return {onTarget + casterOffset, Vector2{output.pointB.x, output.pointB.y} - onTarget};
}

// What lies at most `limit` along an axis. The corners come, and stay, in order.
ConvexShape CutOff(const ConvexShape& polygon, Vector2 axis, float limit) {
    ConvexShape kept;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const Vector2 from = polygon.points[i];
        const Vector2 to = polygon.points[(i + 1) % polygon.count];
        const double fromExcess = double{Dot(from, axis)} - limit;
        const double toExcess = double{Dot(to, axis)} - limit;
        if (fromExcess <= 0)
            kept.Add(from);
        if (fromExcess * toExcess < 0) {
            const double share = fromExcess / (fromExcess - toExcess);
            kept.Add({static_cast<float>(std::lerp(from.x, to.x, share)),
                      static_cast<float>(std::lerp(from.y, to.y, share))});
        }
    }
    return kept;
}

// The corners of the ground are so far off that distances worked out from them would be mostly rounding.
ConvexShape CropQuad(ConvexShape quad, const Bounds& area) {
    for (const Vector2 axis : {Vector2{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        quad = CutOff(quad, axis, Dot(area.center.XY(), axis) + std::abs(Dot(area.Extents().XY(), axis)));
    return quad;
}

bool OverlapInPlane(const Bounds& a, const Bounds& b) {
    return 2 * std::abs(a.center.x - b.center.x) <= a.size.x + b.size.x &&
           2 * std::abs(a.center.y - b.center.y) <= a.size.y + b.size.y;
}

Bounds AreaAround(const Sweep& sweep) {
    constexpr float MARGIN = 16;
    Bounds area = sweep.shape.GetBounds();
    area.Encapsulate(Bounds{area.center + sweep.direction * sweep.distance, area.size});
    area.size += Vector3{2 * MARGIN, 2 * MARGIN, 0};
    return area;
}

// Each step closes the present gap at the present rate. Between convex shapes that never overshoots.
std::optional<Hit2D> FirstTouch(const Sweep& sweep, const ConvexShape& target) {
    Hit2D hit;
    hit.normal = sweep.direction == Vector2{} ? Vector2{0, 1} : -sweep.direction; // for a start deep inside
    for (int step = 0; step < MOST_STEPS && hit.distance <= sweep.distance; ++step) {
        const Nearest nearest = FindNearest(target, sweep.shape, sweep.direction * hit.distance);
        const float separation = nearest.toCaster.Length();
        if (separation > SHORTEST_LINE)
            hit.normal = nearest.toCaster / separation;
        const float gap = separation - target.radius - sweep.shape.radius;
        if (gap <= TOUCHING) {
            hit.point = nearest.onTarget + hit.normal * std::min(target.radius, separation);
            return hit;
        }
        const float closing = -Dot(sweep.direction, nearest.toCaster) / separation;
        if (closing <= 0)
            break;
        hit.distance += (gap - TOUCHING / 2) / closing;
    }
    return std::nullopt;
}

// Keeps the first `count` hits in order, dropping the furthest when there is no room. Returns the new count.
std::size_t Insert(const Hit2D& hit, std::span<Hit2D> hits, std::size_t count) {
    const auto first = hits.begin();
    const auto place =
        std::ranges::upper_bound(first, first + static_cast<std::ptrdiff_t>(count), hit.distance, {}, &Hit2D::distance);
    if (place == hits.end())
        return count;
    count = std::min(count + 1, hits.size());
    std::shift_right(place, first + static_cast<std::ptrdiff_t>(count), 1);
    *place = hit;
    return count;
}

int Cast(const ConvexShape& shape, Vector2 origin, Vector2 direction, float distance, std::span<Hit2D> hits,
         Layer mask) {
    constexpr float FURTHEST = 1e7f; // stands in for infinity
    const Sweep sweep{shape, direction.Normalized(), Clamp(distance, 0, FURTHEST)};
    const Bounds area = AreaAround(sweep);
    std::size_t count = 0;
    for (const Ref<Collider2D>& collider : Collider2D::All()) {
        ConvexShape target = collider->WorldShape(origin);
        if (!OverlapInPlane(target.GetBounds(), area) || !HasFlag(mask, collider->Owner()->GetLayer()))
            continue;
        if (target.isQuad)
            target = CropQuad(target, area);
        if (std::optional<Hit2D> hit = target.count > 0 ? FirstTouch(sweep, target) : std::nullopt) {
            hit->collider = collider;
            hit->point += origin;
            count = Insert(*hit, hits, count);
        }
    }
    return static_cast<int>(count);
}

} // namespace

int Physics2D::CapsuleCast(Vector2 center, Vector2 size, CapsuleDirection capsuleDirection, float degrees,
                           Vector2 direction, float distance, std::span<Hit2D> hits, Layer mask) {
    const Matrix frame = Matrix::Compose({}, Quaternion::AboutZ(degrees), Vector3::One());
    return Cast(CapsuleShape(frame, size, capsuleDirection), center, direction, distance, hits, mask);
}

int Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, std::span<Hit2D> hits, Layer mask) {
    ConvexShape point;
    point.Add({});
    return Cast(point, origin, direction, distance, hits, mask);
}

Ref<Collider2D> Physics2D::OverlapPoint(Vector2 point, Layer mask) {
    Hit2D hit;
    Raycast(point, {}, 0, {&hit, 1}, mask);
    return hit.collider;
}

} // namespace engine
