/*
 * Checks the quads that sliced, tiled and clipped sprites add to a mesh, comparing positions and
 * texture coordinates with values worked out by hand. Quads run row by row from the lower left,
 * four vertices each.
 */
#include "engine/sprites/SpriteGeometry.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

const SpriteDefinition PANEL{.area = {-20, -10, 40, 20}, .untrimmedArea = {-20, -10, 40, 20}, .uv = {0.5f, 0, 0.5f, 1}};
// Shares of the sprite's size: on the 40 by 20 panel they make 10 left, 5 right, 5 top and 10
// bottom.
constexpr SliceBorders BORDERS{.left = 0.25f, .top = 0.25f, .right = 0.125f, .bottom = 0.5f};

Rect Between(Vector2 min, Vector2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

std::size_t FirstCorner(int quad) {
    return static_cast<std::size_t>(quad) * 4;
}

// Corners 0 and 3 are opposite each other; a mirrored quad gives a negative width.
Rect AreaOf(const Mesh& mesh, int quad) {
    return Between(mesh.vertices.at(FirstCorner(quad)).XY(), mesh.vertices.at(FirstCorner(quad) + 3).XY());
}

Rect UvOf(const Mesh& mesh, int quad) {
    return Between(mesh.uv.at(FirstCorner(quad)), mesh.uv.at(FirstCorner(quad) + 3));
}

} // namespace

TEST(SpriteGeometry, StretchesOnlyTheMiddleOfANineSlice) {
    Mesh mesh;
    AddSlicedSprite(mesh, PANEL, {100, 50}, BORDERS, {0.5f, 0}, false, {2, 1}, {});
    ASSERT_EQ(mesh.vertices.size(), 9u * 4);
    EXPECT_EQ(AreaOf(mesh, 0), (Rect{-100, 0, 20, 10}));
    // The scale of 2 doubles the side borders to 20 and 10, leaving 200 - 30 = 170 for the middle.
    EXPECT_EQ(AreaOf(mesh, 4), (Rect{-80, 10, 170, 35}));
    EXPECT_EQ(UvOf(mesh, 4), (Rect{0.625f, 0.5f, 0.3125f, 0.25f}));

    mesh.Clear();
    // The flag leaves out the middle quad.
    AddSlicedSprite(mesh, PANEL, {100, 50}, BORDERS, {}, true, {1, 1}, {});
    EXPECT_EQ(mesh.vertices.size(), 8u * 4);
}

TEST(SpriteGeometry, ShrinksBordersThatDoNotFit) {
    Mesh mesh;
    AddSlicedSprite(mesh, PANEL, {6, 50}, BORDERS, {}, false, {1, 1}, {});
    // Borders of 10 and 5 shrink by 6 / 15 to 4 and 2, and the empty middle column adds no quad.
    EXPECT_EQ(AreaOf(mesh, 0), (Rect{0, 0, 4, 10}));
    EXPECT_EQ(AreaOf(mesh, 1), (Rect{4, 0, 2, 10}));
}

TEST(SpriteGeometry, FillsBetweenBordersThatMeet) {
    Mesh mesh;
    AddSlicedSprite(mesh, PANEL, {100, 20}, {.left = 0.5f, .right = 0.5f}, {}, false, {1, 1}, {});
    EXPECT_EQ(AreaOf(mesh, 1), (Rect{20, 0, 60, 20}));
}

TEST(SpriteGeometry, CutsTheLastTiles) {
    Mesh mesh;
    AddTiledSprite(mesh, PANEL, {90, 30}, {1, 0}, {1, 1}, {});
    ASSERT_EQ(mesh.vertices.size(), 6u * 4);
    // Tiles of 40 by 20 fill 90 by 30 as three columns and two rows, the last tile cut to 10 by
    // 10.
    EXPECT_EQ(AreaOf(mesh, 5), (Rect{-10, 20, 10, 10}));
    EXPECT_EQ(UvOf(mesh, 5), (Rect{0.5f, 0, 0.125f, 0.5f}));

    // Filling stops at 65536 vertices, the most that 16-bit indices can address; the 24 already in
    // the mesh count too.
    AddTiledSprite(mesh, PANEL, {1e9f, 1e9f}, {}, {1, 1}, {});
    EXPECT_EQ(mesh.vertices.size(), 0x10000u);
}

TEST(SpriteGeometry, ClipsBySharesOfTheUntrimmedSize) {
    SpriteDefinition trimmed = PANEL;
    trimmed.untrimmedArea = {-40, -10, 80, 20};
    Mesh mesh;
    // The first fifth spans -40 to -24, wholly in the trimmed margin.
    AddClippedSprite(mesh, trimmed, {0, 0, 0.2f, 1}, {1, 1}, {});
    EXPECT_TRUE(mesh.vertices.empty());

    AddClippedSprite(mesh, trimmed, {0, 0, 0.5f, 1}, {-1, 1}, {});
    EXPECT_EQ(AreaOf(mesh, 0), (Rect{20, -10, -20, 20}));
    EXPECT_EQ(UvOf(mesh, 0), (Rect{0.5f, 0, 0.25f, 1}));
}
