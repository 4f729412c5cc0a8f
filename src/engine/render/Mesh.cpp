/*
 * Builds, empties and measures triangle lists; adding a quad leaves the bounds as they were, so
 * they have to be recalculated afterwards.
 */
#include "engine/render/Mesh.h"

namespace engine {

void Mesh::Clear() {
    vertices.clear();
    uv.clear();
    uv2.clear();
    colors.clear();
    triangles.clear();
    bounds = {};
}

void Mesh::RecalculateBounds() {
    // Starting at the origin instead would stretch the bounds of a distant mesh back to it.
    bounds = vertices.empty() ? Bounds{} : Bounds{vertices.front(), {}};
    for (const Vector3& vertex : vertices)
        bounds.Encapsulate(vertex);
}

void Mesh::AddQuad(const Rect& area, const Rect& uvArea, Color32 color) {
    // Goes before the vertices are added: with 4 there already, the indices are 4, 5, 6, 6, 5, 7.
    for (const std::uint16_t corner : QUAD_TRIANGLES)
        triangles.push_back(static_cast<std::uint16_t>(vertices.size() + corner));
    for (const Vector2 corner : QUAD_CORNERS) {
        vertices.emplace_back(area.Min() + area.Size() * corner);
        uv.push_back(uvArea.Min() + uvArea.Size() * corner);
        colors.push_back(color);
    }
}

} // namespace engine
