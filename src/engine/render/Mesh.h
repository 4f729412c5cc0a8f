#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <vector>

namespace engine {

// Triangles in an object's own space, seen from both sides. An attribute list is empty or as long as the vertices.
struct Mesh {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Vector2> uv2;
    std::vector<Color32> colors;
    std::vector<std::uint16_t> triangles;
    Bounds bounds; // what is off screen by these is not drawn

    // Keeps the capacity.
    void Clear();
    void RecalculateBounds();
    // Bottom-left, bottom-right, top-left, top-right.
    void AddQuad(const Rect& area, const Rect& uvArea, Color32 color);
};

} // namespace engine
