#pragma once

#include "core/meshes/ProceduralMesh.h"

// What the two quads share. A quad sets its transform's x and y scale, and repeats its texture by that much.
class Quad : public ProceduralMesh {
public:
    ENGINE_NESTED_ENUM(AnchorEnum, LowerLeft, LowerCenter, LowerRight, MiddleLeft, MiddleCenter, MiddleRight, UpperLeft,
                       UpperCenter, UpperRight);

    static void Describe(engine::Fields<Quad>& fields);

    AnchorEnum Anchor() const { return anchor; }
    void SetAnchor(AnchorEnum value) { Change(anchor, value); }
    engine::Vector2 Size() const { return size; }
    void SetSize(engine::Vector2 value) { Change(size, value); }
    engine::Vector2 Scale() const { return scale; }
    void SetScale(engine::Vector2 value) { Change(scale, value); }
    engine::Vector2 SizeMultiplier() const { return sizeMultiplier; }
    // Of the texture.
    engine::Vector2 Offset() const { return offset; }
    void SetOffset(engine::Vector2 value);

protected:
    void Awake() override;

    // Fills an empty mesh, with AddLine.
    virtual void Build(engine::Mesh& mesh) = 0;
    // Two vertices, at these shares of the quad, joined to the two before them.
    void AddLine(engine::Mesh& mesh, engine::Vector2 from, engine::Vector2 to, engine::Color color = {}) const;

    template <class T>
    void Change(T& field, T value) {
        if (std::exchange(field, value) != value)
            Rebuild();
    }

private:
    void Rebuild();

    AnchorEnum anchor = AnchorEnum::MiddleCenter;
    engine::Vector2 size;
    engine::Vector2 sizeMultiplier = engine::Vector2::One();
    engine::Vector2 scale = engine::Vector2::One();
    engine::Vector2 offset;
};
