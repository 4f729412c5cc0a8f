/*
 * Builds the shape as a grid, with columns going around and rows going outwards, and two triangles
 * in each cell. GradientParts chooses the rows, PointAt places each grid point and ColorAt colours
 * it. The setters here end in UpdateMesh, which calls Build and then anchors, tints and scales the
 * result.
 */
#include "core/meshes/TorMesh.h"

#include "core/meshes/GradientQuad.h"
#include "ui/sizing/SizeHelper.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// With distance 3, 5 becomes 8 and -5 becomes -8, but 0 stays, which holds the centre of a
// stretched disc in the middle.
float AwayFromZero(float value, float distance) {
    return value == 0 ? 0 : value + Sign(value) * distance;
}

} // namespace

void TorMesh::Describe(Fields<TorMesh>& fields) {
    fields.Base<DrawableMesh>();
    fields.Add("vertexCount", &TorMesh::vertexCount);
    fields.Add("segmentAngle", &TorMesh::segmentAngle);
    fields.Add("smallRadius", &TorMesh::smallRadius);
    fields.Add("bigRadius", &TorMesh::bigRadius);
    fields.Add("stretchSize", &TorMesh::stretchSize);
    fields.Add("startAngle", &TorMesh::startAngle);
    fields.Add("direction", &TorMesh::direction);
    fields.Add("gradientColors", &TorMesh::gradientColors);
    fields.Add("smoothWidth", &TorMesh::smoothWidth);
}

void TorMesh::SetStretchSize(Vector2 value) {
    stretchSize = value;
    UpdateMesh();
}

void TorMesh::SetBigRadius(float value) {
    bigRadius = value;
    UpdateMesh();
}

Vector2 TorMesh::BoundingBox() const {
    return (stretchSize + Vector2::One() * bigRadius) * 2;
}

void TorMesh::SetBoundingBox(Vector2 box) {
    // With bigRadius 20, a box of 100 by 30 gives a stretch of 30 by 0, and BoundingBox then
    // reports 100 by 40.
    const Vector2 stretch(std::max(0.0f, box.x / 2 - bigRadius), std::max(0.0f, box.y / 2 - bigRadius));
    if (stretch != stretchSize)
        SetStretchSize(stretch);
}

void TorMesh::SetBaseMeshColor(Color baseColor) {
    // An empty gradient has no stop to take the colour, so it gets one first. Each stop keeps its
    // own alpha.
    if (gradientColors.stops.empty())
        gradientColors.stops.emplace_back();
    for (Gradient::Stop& stop : gradientColors.stops)
        stop.color = baseColor.WithAlpha(stop.color.a);
    UpdateMesh();
}

void TorMesh::Build(Mesh& mesh) {
    const std::vector<float> parts = GradientParts();
    const int rows = static_cast<int>(parts.size());
    // A segment of 90 degrees at vertexCount 20 gives 5 + 2 = 7 columns, 15 degrees apart. The
    // lower limit of two columns keeps the division by columns - 1 below valid.
    const int columns = std::max(TruncateToInt(segmentAngle / 360 * static_cast<float>(vertexCount)), 0) + 2;
    for (int column = 0; column < columns; ++column) {
        const float degrees = startAngle + segmentAngle / static_cast<float>(columns - 1) * static_cast<float>(column);
        const float around = static_cast<float>(column) / static_cast<float>(columns);
        for (int row = 0; row < rows; ++row) {
            mesh.vertices.emplace_back(PointAt(degrees, parts[row]));
            mesh.uv.emplace_back(around, parts[row]);
            mesh.colors.push_back(Color32::From(ColorAt(around, parts[row])));
            // The last row and column start no cell. Vertices are numbered column by column, so
            // adding rows reaches the same row in the next column.
            if (column + 1 < columns && row + 1 < rows)
                for (const int corner : {0, 1, rows, rows, 1, rows + 1})
                    mesh.triangles.push_back(static_cast<std::uint16_t>(rows * column + row + corner));
        }
    }
}

std::vector<float> TorMesh::GradientParts() const {
    if (!IsSmoothed())
        return GradientPortions(gradientColors);
    // A smoothWidth of 5 on a bigRadius of 20 gives 0.2. In a disc, the row at 0.8 then lies at
    // radius 20 of 25, where the fading begins. Without a hole the inner time is 0 and merges with
    // the 0 already there.
    const float edge = static_cast<float>(smoothWidth) / (bigRadius + static_cast<float>(smoothWidth));
    return GradientPortions(gradientColors, {0, HasHole() ? edge : 0, 1 - edge, 1});
}

Vector2 TorMesh::PointAt(float degrees, float outwards) const {
    const float radius = LerpUnclamped(smallRadius, bigRadius + static_cast<float>(std::max(smoothWidth, 0)), outwards);
    const float radians = degrees * DEGREES_TO_RADIANS;
    return Vector2(AwayFromZero(std::sin(radians) * radius, stretchSize.x),
                   AwayFromZero(std::cos(radians) * radius, stretchSize.y)) *
           SizeHelper::HeightFactor();
}

// Smoothing replaces the gradient's alpha: clear at its ends, opaque everywhere else.
Color TorMesh::ColorAt(float around, float outwards) const {
    const float t = direction == GradientDirection::Radial ? outwards : around;
    const Color tint = gradientColors.Evaluate(t);
    // The exact comparisons work for the radial direction because GradientParts passes in 0 and 1
    // themselves.
    const bool isEdge = t == 1 || (t == 0 && HasHole());
    return IsSmoothed() ? tint.WithAlpha(isEdge ? 0 : 1) : tint;
}
