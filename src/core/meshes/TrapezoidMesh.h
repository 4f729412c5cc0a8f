#pragma once

#include "core/meshes/DrawableMesh.h"

// A trapezoid with soft edges: a beam of light.
class TrapezoidMesh : public DrawableMesh {
public:
    static void Describe(engine::Fields<TrapezoidMesh>& fields);

    float TopWidth() const { return topWidth; }
    void SetTopWidth(float value) { Change(topWidth, value); }
    float BottomWidth() const { return bottomWidth; }
    void SetBottomWidth(float value) { Change(bottomWidth, value); }
    float Height() const { return height; }
    void SetHeight(float value) { Change(height, value); }

protected:
    void Build(engine::Mesh& mesh) override;

private:
    void Change(float& field, float value);

    float topWidth = 0;
    float bottomWidth = 0;
    float height = 0;
    float smoothFactorX = 0.01f; // how far the soft edge reaches, as a share of the size
    float smoothFactorY = 0.01f;
};
