#pragma once

#include "core/meshes/ProceduralMesh.h"
#include "engine/sprites/SpriteAtlas.h"

// A shape built in code that can be tinted and scaled without being built again.
class DrawableMesh : public ProceduralMesh {
public:
    ENGINE_NESTED_ENUM(VerticalAnchor, Top, Center, Bottom);
    ENGINE_NESTED_ENUM(HorizontalAnchor, Left, Center, Right);

    static void Describe(engine::Fields<DrawableMesh>& fields);

    engine::Color GetColor() const { return color; }
    void SetColor(engine::Color value);
    engine::Vector2 Scale() const { return scale; }
    void SetScale(engine::Vector2 value);

    void UpdateMesh();
    virtual void SetBaseMeshColor(engine::Color baseColor) { SetColor(baseColor); }

protected:
    void Awake() override { UpdateMesh(); }

    // Fills an empty mesh, around the origin.
    virtual void Build(engine::Mesh& mesh) = 0;

private:
    void CheckSpriteCollectionData(engine::Mesh& mesh);
    void RecalculateAnchor(std::vector<engine::Vector3>& vertices) const;
    void UpdateAnimatedColors();
    void UpdateAnimatedScale();

    // A plain spot of an atlas to draw with, so that the shape shares a draw call with that atlas's sprites.
    engine::Ref<engine::SpriteAtlas> data;
    std::string spriteAtlasName;
    VerticalAnchor vertAnchor = VerticalAnchor::Top;
    HorizontalAnchor horizAnchor = HorizontalAnchor::Left;
    engine::Color color;
    engine::Vector2 scale = engine::Vector2::One();

    std::vector<engine::Color32> originalMeshColors;
    std::vector<engine::Vector3> originalVertices;
};
