/*
 * Keeps the list of enabled colliders and turns each kind into a ConvexShape for casts. Each
 * WorldShape starts from Frame, which joins the transform and the offset and subtracts the
 * caller's origin, so results are relative to that origin and the caller has to add it back.
 */
#include "engine/physics/Collider2D.h"

#include "engine/assets/ContentCheck.h"
#include "engine/base/WorldLocal.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace engine {

namespace {

WorldLocal<std::vector<Ref<Collider2D>>> enabledColliders;

} // namespace

void Collider2D::Describe(Fields<Collider2D>& fields) {
    fields.Add("offset", &Collider2D::offset);
}

// This is the live list, so no collider may be enabled or disabled while a caller walks it.
const std::vector<Ref<Collider2D>>& Collider2D::All() {
    return *enabledColliders;
}

Bounds Collider2D::WorldBounds() const {
    const Vector3 position = GetTransform()->Position();
    // Measured from the collider's own position, which is added back below along with its depth.
    const Bounds around = WorldShape(position.XY()).GetBounds();
    return {position + around.center, around.size};
}

void Collider2D::OnEnable() {
    enabledColliders->push_back(this);
}

void Collider2D::OnDisable() {
    std::erase(*enabledColliders, Ref<Collider2D>(this));
}

Matrix Collider2D::Frame(Vector2 origin) const {
    Matrix frame = GetTransform()->LocalToWorld();
    // The offset turns and scales with the object: at x 1000 with scale 2, offset 1 and origin
    // 998, the frame lies at 4.
    frame.origin = frame.origin - origin + frame.TransformVector(offset);
    return frame;
}

void BoxCollider2D::Describe(Fields<BoxCollider2D>& fields) {
    fields.Add("size", &BoxCollider2D::size);
    fields.Base<Collider2D>();
}

ConvexShape BoxCollider2D::WorldShape(Vector2 origin) const {
    const Matrix frame = Frame(origin);
    ConvexShape shape;
    for (const Vector2 corner : {Vector2{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}})
        shape.Add(frame.TransformPoint(corner * size).XY());
    // Casts crop such a quad edge by edge, which relies on the corners being added in order round
    // it.
    shape.isQuad = true;
    return shape;
}

void CircleCollider2D::Describe(Fields<CircleCollider2D>& fields) {
    fields.Add("radius", &CircleCollider2D::radius);
    fields.Base<Collider2D>();
}

ConvexShape CircleCollider2D::WorldShape(Vector2 origin) const {
    const Matrix frame = Frame(origin);
    ConvexShape shape;
    shape.Add(frame.origin.XY());
    // The larger scale wins, as the shape cannot hold an ellipse: radius 0.5 scaled by 2 and 3
    // gives 1.5.
    shape.radius = radius * std::max(frame.xAxis.Length(), frame.yAxis.Length());
    return shape;
}

void CapsuleCollider2D::Describe(Fields<CapsuleCollider2D>& fields) {
    fields.Add("size", &CapsuleCollider2D::size);
    fields.Add("direction", &CapsuleCollider2D::direction);
    fields.Base<Collider2D>();
}

ConvexShape CapsuleCollider2D::WorldShape(Vector2 origin) const {
    return CapsuleShape(Frame(origin), size, direction);
}

void PolygonCollider2D::Describe(Fields<PolygonCollider2D>& fields) {
    fields.Add("points", &PolygonCollider2D::points);
    fields.Base<Collider2D>();
}

void PolygonCollider2D::Validate(ContentCheck& check) const {
    // ConvexShape drops points beyond its capacity. The message spells the number out and has to
    // change with it.
    check.Require(points.size() >= 3 && points.size() <= ConvexShape::CAPACITY, "expected three to eight points");
}

ConvexShape PolygonCollider2D::WorldShape(Vector2 origin) const {
    const Matrix frame = Frame(origin);
    ConvexShape shape;
    // Any order will do, as only the hull counts; isQuad stays false even for four points.
    for (const Vector2 point : points)
        shape.Add(frame.TransformPoint(point).XY());
    return shape;
}

ConvexShape CapsuleShape(const Matrix& frame, Vector2 size, CapsuleDirection direction) {
    Vector2 along = frame.yAxis.XY() * size.y;
    Vector2 across = frame.xAxis.XY() * size.x;
    if (direction == CapsuleDirection::Horizontal)
        std::swap(along, across);
    ConvexShape shape;
    shape.radius = across.Length() / 2;
    // A size of 1 by 3 gives the radius 0.5 and ends 1 from the middle, 3 in all. When it is wider
    // than long, both ends fall on the middle.
    const Vector2 toEnd = along.Normalized() * std::max(along.Length() / 2 - shape.radius, 0.0f);
    shape.Add(frame.origin.XY() - toEnd);
    shape.Add(frame.origin.XY() + toEnd);
    return shape;
}

} // namespace engine
