#pragma once

#include "core/meshes/DrawableMesh.h"
#include "engine/math/Gradient.h"

// A ring, a disc or a segment of either. Angles are in degrees, clockwise from the top.
class TorMesh : public DrawableMesh {
public:
    ENGINE_NESTED_ENUM(GradientDirection, Radial = 1, Circle = 2);

    static void Describe(engine::Fields<TorMesh>& fields);

    // How far the four quarters are pulled apart, which makes a rounded box of it.
    engine::Vector2 StretchSize() const { return stretchSize; }
    void SetStretchSize(engine::Vector2 value);
    float BigRadius() const { return bigRadius; }
    void SetBigRadius(float value);
    engine::Vector2 BoundingBox() const;
    // By stretching; never smaller than the ring itself.
    void SetBoundingBox(engine::Vector2 box);

    void SetBaseMeshColor(engine::Color baseColor) override;

    // A change shows from the next UpdateMesh.
    float startAngle = 0;
    float segmentAngle = 360;

protected:
    void Build(engine::Mesh& mesh) override;

private:
    bool IsSmoothed() const { return smoothWidth > 0; }
    bool HasHole() const { return smallRadius >= 0.1f; }
    std::vector<float> GradientParts() const;
    engine::Vector2 PointAt(float degrees, float outwards) const;
    engine::Color ColorAt(float around, float outwards) const;

    int vertexCount = 20; // steps of a full circle
    float smallRadius = 0;
    float bigRadius = 20;
    engine::Vector2 stretchSize;
    GradientDirection direction = GradientDirection::Circle;
    engine::Gradient gradientColors;
    int smoothWidth = 0; // of the soft edges
};
