#pragma once

#include "engine/math/Matrix.h"

namespace engine {

// (x, y) is the corner with the smallest coordinates.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static void Describe(Fields<Rect>& fields);

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return Min() + Size() / 2; }
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }

    bool operator==(const Rect&) const = default;
};

// An axis-aligned box.
struct Bounds {
    Vector3 center;
    Vector3 size;

    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) / 2, max - min}; }
    static void Describe(Fields<Bounds>& fields);

    constexpr Vector3 Extents() const { return size / 2; }
    constexpr Vector3 Min() const { return center - Extents(); }
    constexpr Vector3 Max() const { return center + Extents(); }

    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    // The box around this one after it has been mapped.
    Bounds Transformed(const Matrix& matrix) const;

    bool operator==(const Bounds&) const = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction;
};

} // namespace engine
