/*
 * A pair of whole numbers with addition, comparison and a hash, so that it can be a key in
 * unordered containers.
 */
#pragma once

#include "engine/math/Vector.h"

#include <cstdlib>
#include <string>

// A cell of a grid.
struct Vector2i {
    // Only declared here, because the type is still incomplete inside its own body; the values
    // follow below the struct.
    static const Vector2i zero, one, left, right, up, down;

    // In steps along the axes.
    static int Distance(Vector2i a, Vector2i b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

    engine::Vector3 ConvertToV3() const { return {static_cast<float>(x), static_cast<float>(y), 0}; }
    std::string ToString() const { return std::to_string(x) + "  " + std::to_string(y); }

    bool operator==(const Vector2i&) const = default;
    constexpr Vector2i operator+(Vector2i other) const { return {x + other.x, y + other.y}; }

    int x = 0;
    int y = 0;
};

inline constexpr Vector2i Vector2i::zero{0, 0}, Vector2i::one{1, 1}, Vector2i::left{-1, 0}, Vector2i::right{1, 0},
    Vector2i::up{0, 1}, Vector2i::down{0, -1};

template <>
struct std::hash<Vector2i> {
    // (1, 2) and (2, 1) both hash to 3, and equality then tells them apart.
    std::size_t operator()(Vector2i cell) const { return static_cast<std::size_t>(cell.x ^ cell.y); }
};
