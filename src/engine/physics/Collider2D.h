#pragma once

#include "engine/data/Enum.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace engine {

ENGINE_ENUM(CapsuleDirection, Vertical, Horizontal);

// A convex shape that casts can hit. It follows its transform; nothing is simulated.
class Collider2D : public Component {
public:
    static void Describe(Fields<Collider2D>& fields);

    // Valid while it is disabled or inactive too, and on a template.
    Bounds WorldBounds() const;

    Vector2 offset;
};

class BoxCollider2D : public Collider2D {
public:
    static void Describe(Fields<BoxCollider2D>& fields);

    Vector2 size = Vector2::One();
};

class CircleCollider2D : public Collider2D {
public:
    static void Describe(Fields<CircleCollider2D>& fields);

    float radius = 0.5f;
};

class CapsuleCollider2D : public Collider2D {
public:
    static void Describe(Fields<CapsuleCollider2D>& fields);

    Vector2 size = Vector2::One();
    CapsuleDirection direction = CapsuleDirection::Vertical;
};

// The convex hull of three to eight points.
class PolygonCollider2D : public Collider2D {
public:
    static void Describe(Fields<PolygonCollider2D>& fields);

    std::vector<Vector2> points;
};

} // namespace engine
