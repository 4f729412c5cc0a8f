#pragma once

#include "engine/data/Enum.h"
#include "engine/math/Rect.h"
#include "engine/physics/ConvexShape.h"
#include "engine/scene/Component.h"

namespace engine {

ENGINE_ENUM(CapsuleDirection, Vertical, Horizontal);

// The capsule that fills a box of this size about the frame's origin; a circle when it is wider than long.
ConvexShape CapsuleShape(const Matrix& frame, Vector2 size, CapsuleDirection direction);

// A convex shape that casts can hit. It follows its transform; nothing is simulated.
class Collider2D : public Component {
public:
    static void Describe(Fields<Collider2D>& fields);

    // Those that are enabled, in the order they were.
    static const std::vector<Ref<Collider2D>>& All();

    // Valid while it is disabled or inactive too, and on a template.
    Bounds WorldBounds() const;
    // Measured from a nearby origin, a shape keeps its precision however far down the track it is.
    virtual ConvexShape WorldShape(Vector2 origin) const = 0;

    Vector2 offset;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // From the space of the shape, which is centred on the offset, to the world less the origin.
    Matrix Frame(Vector2 origin) const;
};

class BoxCollider2D : public Collider2D {
public:
    static void Describe(Fields<BoxCollider2D>& fields);

    ConvexShape WorldShape(Vector2 origin) const override;

    Vector2 size = Vector2::One();
};

class CircleCollider2D : public Collider2D {
public:
    static void Describe(Fields<CircleCollider2D>& fields);

    ConvexShape WorldShape(Vector2 origin) const override;

    float radius = 0.5f;
};

class CapsuleCollider2D : public Collider2D {
public:
    static void Describe(Fields<CapsuleCollider2D>& fields);

    ConvexShape WorldShape(Vector2 origin) const override;

    Vector2 size = Vector2::One();
    CapsuleDirection direction = CapsuleDirection::Vertical;
};

// The convex hull of three to eight points.
class PolygonCollider2D : public Collider2D {
public:
    static void Describe(Fields<PolygonCollider2D>& fields);
    void Validate(ContentCheck& check) const override;

    ConvexShape WorldShape(Vector2 origin) const override;

    std::vector<Vector2> points;
};

} // namespace engine
