#include "playtest/bench/Coverage.h"

#include "engine/render/DrawList.h"

#include <array>

using namespace engine;

namespace playtest {
namespace {

// A triangle cut by the four sides of the screen has at most seven corners.
struct Polygon {
    std::array<Vector2, 8> points;
    std::size_t count = 0;

    void Add(Vector2 point) { points[count++] = point; }
};

// Keeps what lies on the inner side of one edge of the screen, -1 to 1 along x (axis 0) or y (axis 1).
Polygon CutBy(const Polygon& polygon, int axis, float side) {
    const auto along = [axis](Vector2 point) { return axis == 0 ? point.x : point.y; };
    const auto isInside = [&](Vector2 point) { return along(point) * side <= 1; };
    Polygon kept;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const Vector2 from = polygon.points[i];
        const Vector2 to = polygon.points[(i + 1) % polygon.count];
        if (isInside(from))
            kept.Add(from);
        if (isInside(from) != isInside(to))
            kept.Add(from + (to - from) * ((side - along(from)) / (along(to) - along(from))));
    }
    return kept;
}

float Area(const Polygon& polygon) {
    float twice = 0;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const Vector2 from = polygon.points[i];
        const Vector2 to = polygon.points[(i + 1) % polygon.count];
        twice += from.x * to.y - to.x * from.y;
    }
    return std::abs(twice) / 2;
}

} // namespace

double ScreensCovered(const DrawList& list) {
    constexpr float SCREEN_AREA = 4; // from -1 to 1 each way
    double covered = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.depth == DrawList::Depth::Write)
            continue;
        for (std::size_t i = 0; i + 3 <= batch.indexCount; i += 3) {
            Polygon triangle;
            for (std::size_t k = 0; k < 3; ++k) {
                const ClipPoint& point =
                    list.Vertices()[batch.firstVertex + list.Indices()[batch.firstIndex + i + k]].position;
                if (point.w > 0)
                    triangle.Add({point.x / point.w, point.y / point.w});
            }
            if (triangle.count < 3)
                continue; // behind the eye
            for (const int axis : {0, 1})
                for (const float side : {-1.0f, 1.0f})
                    triangle = CutBy(triangle, axis, side);
            covered += Area(triangle) / SCREEN_AREA;
        }
    }
    return covered;
}

} // namespace playtest
