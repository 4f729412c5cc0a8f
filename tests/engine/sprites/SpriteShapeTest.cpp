/*
 * Checks the outlines that let a sprite cover only the filled cells of a grid, from building their
 * triangles to clipping and drawing them. Most checks compare summed triangle areas with the
 * number of filled cells, 12 of 15 in the shared shape. A sum alone cannot show where the
 * triangles lie, so corners, bounds and texture coordinates are checked beside it. The last test
 * covers sprites drawn as a gradient.
 */
#include "engine/data/DataNode.h"
#include "engine/render/DrawList.h"
#include "engine/sprites/DrawSprite.h"
#include "engine/sprites/SpriteGeometry.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <map>

using namespace engine;

namespace {

// Five columns by three rows:  #####   row 2
//                              .###.   row 1
//                              ##.##   row 0
const SpriteShape SHAPE{.columns = 5, .rows = 3, .runs = {0, 0, 2, 0, 3, 5, 1, 1, 4, 2, 0, 5}};

// The absolute value makes the result independent of the order in which the corners run.
float TriangleArea(Vector2 a, Vector2 b, Vector2 c) {
    return std::abs(Cross(Vector3(b - a), Vector3(c - a)).z) / 2;
}

// Takes points with an x and a y, so it serves outlines, meshes and draw lists alike. Overlapping
// triangles count twice, which makes the sum too large and gives them away.
template <class Point>
float AreaOf(const std::vector<Point>& points, const std::vector<std::uint16_t>& triangles) {
    float area = 0;
    for (std::size_t i = 0; i < triangles.size(); i += 3)
        area += TriangleArea(Vector2(points[triangles[i]].x, points[triangles[i]].y),
                             Vector2(points[triangles[i + 1]].x, points[triangles[i + 1]].y),
                             Vector2(points[triangles[i + 2]].x, points[triangles[i + 2]].y));
    return area;
}

} // namespace

TEST(SpriteShape, CoversItsCellsWithSeamsThatShareEveryCorner) {
    const SpriteOutline outline = SpriteOutline::Of(SHAPE);
    ASSERT_FALSE(outline.points.empty());
    // Outline points are shares of the grid, so the full grid would have area 1.
    EXPECT_NEAR(AreaOf(outline.points, outline.triangles), 12.0f / 15, 1e-5f);

    // A point in the middle of another triangle's edge would let the two round apart, and open a crack between them.
    std::map<std::pair<int, int>, int> edges;
    for (std::size_t i = 0; i < outline.triangles.size(); i += 3) {
        for (int k = 0; k < 3; ++k) {
            const std::uint16_t from = outline.triangles[i + k];
            const std::uint16_t to = outline.triangles[i + (k + 1) % 3];
            // Sorting the two ends gives both directions of an edge the same key. In a flat cover
            // without overlaps at most two triangles can share an edge.
            ++edges[std::minmax<int>(from, to)];
            const Vector2 a = outline.points[from];
            const Vector2 b = outline.points[to];
            for (const Vector2 point : outline.points) {
                // The point's place along the edge, 0 at one end and 1 at the other. A point is at
                // fault only if it lies on the line and strictly between the ends, so the edge's
                // own corners pass.
                const float along = Dot(Vector3(point - a), Vector3(b - a)) / Dot(Vector3(b - a), Vector3(b - a));
                EXPECT_FALSE(TriangleArea(a, b, point) < 1e-7f && along > 1e-4f && along < 1 - 1e-4f)
                    << "a corner on the edge of triangle " << i / 3;
            }
        }
    }
    for (const auto& [edge, count] : edges)
        EXPECT_LE(count, 2);
}

TEST(SpriteShape, RefusesRunsThatDoNotFitItsGrid) {
    // Runs are triples of row, first column and the column after the last. In turn these run past
    // column 5, name row 3 of rows 0 to 2, are empty, overlap in column 2, and lack their third
    // number. The whole shape is refused by giving an outline without points.
    const std::vector<int> cases[] = {{0, 0, 6}, {3, 0, 1}, {0, 2, 2}, {0, 0, 3, 0, 2, 4}, {0, 0}};
    for (const std::vector<int>& runs : cases)
        EXPECT_TRUE(SpriteOutline::Of({.columns = 5, .rows = 3, .runs = runs}).points.empty()) << runs.size();
}

TEST(SpriteShape, IsCutWithTheSpriteWhereItIsClipped) {
    SpriteDefinition sprite{.area = {-20, -10, 40, 20}, .untrimmedArea = {-20, -10, 40, 20}, .uv = {0.5f, 0, 0.5f, 1}};
    sprite.outline = SpriteOutline::Of(SHAPE);
    Mesh mesh;
    AddClippedSprite(mesh, sprite, {0, 0, 0.5f, 1}, {1, 1}, {});
    // Of the left half: two cells of row 0, one and a half of row 1 and two and a half of row 2, each 8 by 6.67.
    EXPECT_NEAR(AreaOf(mesh.vertices, mesh.triangles), 6 * 800.0f / 15, 1e-2f);
    mesh.RecalculateBounds();
    // Row 2 starts at the left edge and both outer rows reach the cut, so the cut shape still
    // touches the four sides of the clipped quad.
    EXPECT_EQ(mesh.bounds.Min(), Vector3(-20, -10, 0)) << "as large as the quad, for the layouts that measure it";
    EXPECT_EQ(mesh.bounds.Max(), Vector3(0, 10, 0));
    // Texture coordinates must follow position also at corners made by the cut: 0.5 of the texture
    // spans 40 units, so x = 0 gives 0.5 + 20 / 80 = 0.75.
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
        EXPECT_NEAR(mesh.uv[i].x, 0.5f + (mesh.vertices[i].x + 20) / 80, 1e-6f);
}

TEST(SpriteShape, IsWhatADrawnSpriteCovers) {
    TestWorld world;
    world.Define("art/test", R"({class: SpriteAtlas, sprites: [
        {name: shaped, area: [-50, -30, 100, 60], uv: [0, 0, 1, 1],
         shape: {columns: 5, rows: 3, runs: [0, 0, 2, 0, 3, 5, 1, 1, 4, 2, 0, 5]}},
        {name: plain, area: [-50, -30, 100, 60], uv: [0, 0, 1, 1]}]})");
    // Both sprites have an area of 100 by 60; the shaped one must cover 4800 of its 6000 units,
    // the plain one the full quad.
    for (const auto& [name, covered] : {std::pair("shaped", 6000.0f * 12 / 15), {"plain", 6000.0f}}) {
        SpriteRef sprite;
        ASSERT_TRUE(SpriteRef::ReadShortForm(DataNode::Scalar(std::string("test/") + name), sprite));
        DrawList list;
        DrawSprite(list, sprite, {}, {});
        std::vector<Vector2> points;
        for (const DrawList::ClipVertex& vertex : list.Vertices())
            points.emplace_back(vertex.position.x, vertex.position.y);
        EXPECT_NEAR(AreaOf(points, list.Indices()), covered, 1e-2f) << name;
    }
}

TEST(DrawSprite, DrawsAGradientAsTheColoursOfItsStopsWithoutItsPicture) {
    TestWorld world;
    world.Define("art/test", R"({class: SpriteAtlas, sprites: [
        {name: sky, area: [0, 0, 10, 100], uv: [0, 0, 1, 1], gradient: {0: "#FF0000", 0.25: "#00FF00", 1: "#0000FF"}}]})");
    SpriteRef sprite;
    ASSERT_TRUE(SpriteRef::ReadShortForm(DataNode::Scalar("test/sky"), sprite));
    DrawList list;
    DrawSprite(list, sprite, {}, {128, 128, 128, 128});

    ASSERT_EQ(list.Batches().size(), 1);
    // The gradient needs no picture, so the batch carries no texture.
    EXPECT_EQ(list.Batches()[0].texture, nullptr);
    // Stops count from the top: 0.25 of a height of 100 lies at y = 75. The tint of 128 halves
    // both the colour and the alpha of each stop.
    const std::pair<float, Color32> expected[] = {
        {100, {128, 0, 0, 128}}, {75, {0, 128, 0, 128}}, {0, {0, 0, 128, 128}}};
    ASSERT_EQ(list.Vertices().size(), 2 * std::size(expected));
    for (std::size_t i = 0; i < list.Vertices().size(); ++i) {
        const DrawList::ClipVertex& vertex = list.Vertices()[i];
        // Each stop adds a left and then a right vertex, hence i / 2 for the stop and i % 2 for
        // the side.
        EXPECT_EQ(vertex.position.x, i % 2 == 0 ? 0 : 10) << i;
        EXPECT_EQ(vertex.position.y, expected[i / 2].first) << i;
        EXPECT_EQ(vertex.color, expected[i / 2].second) << i;
    }
    std::vector<Vector2> points;
    for (const DrawList::ClipVertex& vertex : list.Vertices())
        points.emplace_back(vertex.position.x, vertex.position.y);
    EXPECT_NEAR(AreaOf(points, list.Indices()), 1000, 1e-3f) << "the whole sprite, once";
}
