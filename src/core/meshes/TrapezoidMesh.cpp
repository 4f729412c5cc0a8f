/*
 * Lays a clear, slightly larger copy of the trapezoid around an opaque one, so that the edge fades
 * out between them.
 */
#include "core/meshes/TrapezoidMesh.h"

#include "ui/sizing/SizeHelper.h"

using namespace engine;

void TrapezoidMesh::Describe(Fields<TrapezoidMesh>& fields) {
    fields.Base<DrawableMesh>();
    fields.Add("topWidth", &TrapezoidMesh::topWidth);
    fields.Add("bottomWidth", &TrapezoidMesh::bottomWidth);
    fields.Add("height", &TrapezoidMesh::height);
    fields.Add("smoothFactorX", &TrapezoidMesh::smoothFactorX);
    fields.Add("smoothFactorY", &TrapezoidMesh::smoothFactorY);
}

void TrapezoidMesh::Change(float& field, float value) {
    field = value;
    UpdateMesh();
}

void TrapezoidMesh::Build(Mesh& mesh) {
    const auto addCorners = [&](Vector2 growth, Color tint) {
        for (const Vector2 corner :
             {Vector2(-bottomWidth, -height), {-topWidth, height}, {topWidth, height}, {bottomWidth, -height}}) {
            // Corners run clockwise from the lower left. At a growth of 1.01, a width of 100
            // reaches 50.5 to each side instead of 50.
            mesh.vertices.emplace_back(corner / 2 * growth * SizeHelper::HeightFactor());
            mesh.colors.push_back(Color32::From(tint));
        }
    };
    addCorners(Vector2::One(), Color::White());
    addCorners({1 + smoothFactorX, 1 + smoothFactorY}, Color::White().WithAlpha(0));
    // Vertices 0 to 3 are the opaque corners and 4 to 7 the clear ones. Two triangles fill the
    // middle, then two per side join the rings.
    mesh.triangles = {0, 2, 1, 0, 3, 2, 4, 3, 0, 4, 7, 3, 7, 2, 3, 7, 6, 2, 6, 1, 2, 6, 5, 1, 5, 0, 1, 5, 4, 0};
}
