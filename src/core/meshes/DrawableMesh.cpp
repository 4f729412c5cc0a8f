/*
 * Builds a shape once and derives the shown mesh from stored originals whenever the tint or scale
 * changes. UpdateMesh runs the derived class's Build, then sets the texture and anchor, and only
 * then stores the originals. SetColor and SetScale start from those originals each time, so
 * repeated changes do not add up.
 */
#include "core/meshes/DrawableMesh.h"

using namespace engine;

void DrawableMesh::Describe(Fields<DrawableMesh>& fields) {
    fields.Add("data", &DrawableMesh::data);
    fields.Add("spriteAtlasName", &DrawableMesh::spriteAtlasName);
    fields.Add("vertAnchor", &DrawableMesh::vertAnchor);
    fields.Add("horizAnchor", &DrawableMesh::horizAnchor);
    fields.Add("color", &DrawableMesh::color);
    fields.Add("scale", &DrawableMesh::scale);
}

void DrawableMesh::SetColor(Color value) {
    color = value;
    UpdateAnimatedColors();
}

void DrawableMesh::SetScale(Vector2 value) {
    scale = value;
    UpdateAnimatedScale();
}

void DrawableMesh::UpdateMesh() {
    Mesh& mesh = *OwnRenderer().mesh;
    mesh.Clear();
    Build(mesh);
    CheckSpriteCollectionData(mesh);
    RecalculateAnchor(mesh.vertices);
    // Stored after anchoring, so that scaling keeps the anchor point in place.
    originalMeshColors = mesh.colors;
    originalVertices = mesh.vertices;
    UpdateAnimatedColors();
    UpdateAnimatedScale();
}

void DrawableMesh::CheckSpriteCollectionData(Mesh& mesh) {
    const int index = data ? data->IndexOf(spriteAtlasName) : -1;
    if (index < 0)
        return;
    const SpriteDefinition& sprite = data->Sprites()[index];
    OwnRenderer().material->texture = data->MaterialOf(sprite)->texture;
    // Every vertex samples the same point, the centre of the sprite, whatever UVs Build gave.
    mesh.uv.assign(mesh.vertices.size(), sprite.uv.Center());
}

void DrawableMesh::RecalculateAnchor(std::vector<Vector3>& vertices) const {
    Bounds box; // holds the origin too
    for (const Vector3 vertex : vertices)
        box.Encapsulate(vertex);
    const float xs[] = {box.Min().x, 0, box.Max().x};
    const float ys[] = {box.Max().y, 0, box.Min().y};
    // Center keeps the origin that Build used, not the middle of the box. With a box from -20 to
    // 20 both ways, Left and Top give (-20, 20), and subtracting it brings the top left corner to
    // 0, 0.
    const Vector2 anchor(xs[static_cast<int>(horizAnchor)], ys[static_cast<int>(vertAnchor)]);
    for (Vector3& vertex : vertices)
        vertex -= anchor;
}

void DrawableMesh::UpdateAnimatedColors() {
    Mesh& mesh = *OwnRenderer().mesh;
    for (std::size_t i = 0; i < originalMeshColors.size(); ++i)
        mesh.colors[i] = Color32::From(originalMeshColors[i].ToColor() * color);
}

void DrawableMesh::UpdateAnimatedScale() {
    Mesh& mesh = *OwnRenderer().mesh;
    for (std::size_t i = 0; i < originalVertices.size(); ++i)
        mesh.vertices[i] = originalVertices[i].XY() * scale;
    mesh.RecalculateBounds();
}
