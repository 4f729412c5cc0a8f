/*
 * Builds a filled disc with a thin rim that fades to transparent, coloured through its vertices.
 */
#include "core/meshes/CircleColoredMesh.h"

using namespace engine;

namespace {
constexpr float SOFT_EDGE_RADIUS = 1.03f;
}

void CircleColoredMesh::Describe(Fields<CircleColoredMesh>& fields) {
    fields.Base<spxBaseSprite>();
    fields.Add("vertexCount", &CircleColoredMesh::vertexCount);
}

void CircleColoredMesh::Build(Mesh& mesh) {
    // One vertex is the centre and the rest form the ring. A vertexCount of 5 gives 4 sides and,
    // with the outer ring, 1 + 2 * 4 = 9 vertices.
    const int sides = vertexCount - 1;
    const auto addRing = [&](float radius, Color32 tint) {
        for (int i = 0; i < sides; ++i) {
            const Vector2 outwards = Direction(90 - 360 * static_cast<float>(i) / static_cast<float>(sides));
            mesh.vertices.emplace_back(outwards * Scale().XY() * radius);
            mesh.colors.push_back(tint);
        }
    };
    mesh.vertices.emplace_back();
    mesh.colors.push_back(VertexColor());
    addRing(1, VertexColor());
    addRing(SOFT_EDGE_RADIUS, Color32::From(Color::Clear()));
    mesh.uv.assign(mesh.vertices.size(), CurrentSprite() ? CurrentSprite()->uv.Center() : Vector2{});

    for (int i = 1; i <= sides; ++i) {
        // Joins the last side to the first vertex: with 4 sides, i = 4 gives next = 1. Adding
        // sides to an index gives the same corner on the outer ring.
        const int next = i % sides + 1;
        for (const int corner : {0, next, i, i, next + sides, i + sides, i, next, next + sides})
            mesh.triangles.push_back(static_cast<std::uint16_t>(corner));
    }
}
