#include "engine/skeleton/BendMesh.h"

#include "engine/math/Easing.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

constexpr float CELL_SIZE = 14;
constexpr int MOST_CELLS = 20; // along one side

// Where the chain comes nearest to a point: 0 at the first joint, 1 at the second, and on past the last.
float PlaceAlong(std::span<const Vector2> joints, Vector2 point) {
    float nearest = std::numeric_limits<float>::max();
    float place = 0;
    for (std::size_t i = 0; i + 1 < joints.size(); ++i) {
        const Vector2 link = joints[i + 1] - joints[i];
        const float along = Dot(point - joints[i], link) / std::max(link.SquaredLength(), 1.0f);
        const float share = Clamp(along, 0, i + 2 == joints.size() ? 2 : 1);
        const float distance = (joints[i] + link * share - point).SquaredLength();
        if (distance < nearest) {
            nearest = distance;
            place = static_cast<float>(i) + share;
        }
    }
    return place;
}

// The middle of a link follows its own bone alone; from there to the next middle the next bone takes over.
BendMesh::Point Weigh(std::span<const Vector2> joints, Vector2 position, Vector2 uv) {
    const float place = PlaceAlong(joints, position) - 0.5f;
    const int link = ClampInt(FloorToInt(place), 0, static_cast<int>(joints.size()) - 2);
    return {position, uv, link, Ease(Easing::Smooth, place - static_cast<float>(link))};
}

int CellsAcross(float length) {
    return ClampInt(CeilToInt(length / CELL_SIZE), 1, MOST_CELLS);
}

} // namespace

BendMesh BendMesh::Build(const Rect& area, const Rect& uv, std::span<const Vector2> joints) {
    const int columns = CellsAcross(area.width);
    const int rows = CellsAcross(area.height);
    BendMesh mesh;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vector2 share{static_cast<float>(column) / static_cast<float>(columns),
                                static_cast<float>(row) / static_cast<float>(rows)};
            mesh.points.push_back(Weigh(joints, area.Min() + area.Size() * share, uv.Min() + uv.Size() * share));
            if (row == rows || column == columns)
                continue;
            const int corner = row * (columns + 1) + column;
            const int above = corner + columns + 1;
            for (const int index : {corner, corner + 1, above, above, corner + 1, above + 1})
                mesh.triangles.push_back(static_cast<std::uint16_t>(index));
        }
    }
    return mesh;
}

} // namespace engine
