/*
 * Collects the vertices that a derived class adds line by line, and starts afresh whenever a shape
 * field changes.
 */
#include "core/meshes/Quad.h"

#include "engine/scene/SceneObject.h"

using namespace engine;

void Quad::Describe(Fields<Quad>& fields) {
    fields.Add("anchor", &Quad::anchor);
    fields.Add("size", &Quad::size);
    fields.Add("sizeMultiplier", &Quad::sizeMultiplier);
    fields.Add("scale", &Quad::scale);
    fields.Add("offset", &Quad::offset);
}

void Quad::Awake() {
    // Brings the stored offset to the material, which Rebuild does not do.
    SetOffset(offset);
    Rebuild();
}

void Quad::SetOffset(Vector2 value) {
    OwnRenderer().material->textureOffset = offset = value;
}

void Quad::Rebuild() {
    GetTransform()->SetLocalScale({scale * sizeMultiplier, GetTransform()->LocalScale().z});
    Mesh& mesh = *OwnRenderer().mesh;
    mesh.Clear();
    Build(mesh);
    mesh.RecalculateBounds();
}

void Quad::AddLine(Mesh& mesh, Vector2 from, Vector2 to, Color color) const {
    // Anchors count along rows from the lower left: UpperCenter is 7, so column 1, row 2 and
    // origin (0.5, 1).
    const int column = static_cast<int>(anchor) % 3;
    const int row = static_cast<int>(anchor) / 3;
    const Vector2 origin = Vector2(static_cast<float>(column), static_cast<float>(row)) / 2;
    for (const Vector2 share : {from, to}) {
        mesh.vertices.emplace_back((share - origin) * size);
        mesh.uv.push_back(share * scale * sizeMultiplier);
        mesh.colors.push_back(Color32::From(color));
    }
    // The first line has nothing to join. With six vertices the new triangles are 2, 3, 4 and 3,
    // 5, 4.
    if (mesh.vertices.size() >= 4)
        for (const int corner : {0, 1, 2, 1, 3, 2})
            mesh.triangles.push_back(static_cast<std::uint16_t>(mesh.vertices.size() - 4 + corner));
}
