/*
 * Builds mesh geometry for sprites shown plain, sliced, tiled or clipped. Except for the plain
 * case, each is broken into parts, given as shares of the untrimmed sprite and an area to fill,
 * which AddPart trims to what the picture holds and adds as a quad or as a piece of the outline.
 * Positions are worked out unscaled around the anchor or pivot, and the scale is applied at the
 * end. Indices have 16 bits, which limits how much one mesh can take.
 */
#include "engine/sprites/SpriteGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

// As many as 16-bit indices can reach.
constexpr int MOST_QUADS = 0x10000 / 4;

// Corners in the wrong order give a negative size. AddPart counts on this: two areas that do not
// overlap come out as empty.
Rect Between(Vector2 min, Vector2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// A part of a rectangle, given in shares of its size.
Rect PartOf(const Rect& whole, const Rect& shares) {
    return Between(whole.Min() + whole.Size() * shares.Min(), whole.Min() + whole.Size() * shares.Max());
}

// The inverse of PartOf.
Rect SharesOf(const Rect& whole, const Rect& part) {
    return {(part.x - whole.x) / whole.width, (part.y - whole.y) / whole.height, part.width / whole.width,
            part.height / whole.height};
}

bool IsEmpty(const Rect& rect) {
    // Written as a negation so that a size that is not a number counts as empty too.
    return !(rect.width > 0 && rect.height > 0);
}

// The part of the sprite's outline that lies within some shares of its area, stretched over a quad. Points outside are
// moved to the edge, so that the cells that it cuts still meet their neighbours at the same corners.
void AddOutline(Mesh& mesh, const SpriteDefinition& sprite, const Rect& shares, const Rect& quad, Color32 color) {
    const SpriteOutline& outline = sprite.outline;
    const std::size_t first = mesh.vertices.size();
    // The highest index is 65535, so an outline that would pass it is left out whole.
    if (first + outline.points.size() > 0x10000)
        return;
    const auto inside = [&](Vector2 point) {
        return Vector2(Clamp(point.x, shares.x, shares.Max().x), Clamp(point.y, shares.y, shares.Max().y));
    };
    // Points are added even if no triangle keeps them, so that the outline's indices need only be
    // shifted by first.
    for (const Vector2 point : outline.points) {
        const Vector2 share = inside(point);
        // From shares of the sprite to shares of the quad: with shares starting at 0.25 and 0.5
        // wide, a point at 0.5 lands in the middle.
        const Vector2 placed((share.x - shares.x) / shares.width, (share.y - shares.y) / shares.height);
        mesh.vertices.emplace_back(quad.Min() + quad.Size() * placed);
        mesh.uv.push_back(sprite.uv.Min() + sprite.uv.Size() * share);
        mesh.colors.push_back(color);
    }
    for (std::size_t i = 0; i + 3 <= outline.triangles.size(); i += 3) {
        const std::array corners{inside(outline.points[outline.triangles[i]]),
                                 inside(outline.points[outline.triangles[i + 1]]),
                                 inside(outline.points[outline.triangles[i + 2]])};
        // Corners moved to the same edge have exactly the same coordinate there, so comparing with
        // zero is enough.
        if (Cross(Vector3(corners[1] - corners[0]), Vector3(corners[2] - corners[0])).z == 0)
            continue; // all of it was cut away
        for (std::size_t k = 0; k < 3; ++k)
            mesh.triangles.push_back(static_cast<std::uint16_t>(first + outline.triangles[i + k]));
    }
}

// Stretches a part of the untrimmed sprite, given in shares of it, over an area. What was trimmed away is left out.
void AddPart(Mesh& mesh, const SpriteDefinition& sprite, const Rect& shares, const Rect& area, Vector2 scale,
             Color32 color) {
    // If the untrimmed sprite spans 0 to 10 and its picture 2 to 10, the left half wants 0 to 5
    // and shows 2 to 5. That fills the area from 0.4 to 1 and takes the picture from 0 to 0.375.
    const Rect wanted = PartOf(sprite.untrimmedArea, shares);
    const Rect shown =
        Between({std::max(wanted.x, sprite.area.x), std::max(wanted.y, sprite.area.y)},
                {std::min(wanted.Max().x, sprite.area.Max().x), std::min(wanted.Max().y, sprite.area.Max().y)});
    // This also guards the divisions in SharesOf, since a part that is not empty lies in
    // rectangles that are not empty either.
    if (IsEmpty(shown) || IsEmpty(area))
        return;
    const Rect quad = PartOf(area, SharesOf(wanted, shown));
    // The scale comes after the test for emptiness, so a negative one mirrors the part instead of
    // losing it.
    const Rect placed = Between(quad.Min() * scale, quad.Max() * scale);
    const Rect ofArea = SharesOf(sprite.area, shown);
    if (sprite.outline.points.empty())
        mesh.AddQuad(placed, PartOf(sprite.uv, ofArea), color);
    else
        AddOutline(mesh, sprite, ofArea, placed, color);
}

// The four lines that cut one axis of a nine-slice.
struct Cuts {
    Cuts(float spriteSize, float firstBorder, float lastBorder, float size, float anchor) {
        // Borders that meet still leave a sliver between them to stretch.
        constexpr float SLIVER = 0.001f;
        shares = {0, firstBorder, std::max(1 - lastBorder, firstBorder + SLIVER), 1};
        const float borders = firstBorder + lastBorder;
        // Borders of 0.2 and 0.3 on a sprite 100 wide need 50. In a box of 40 the unit drops to
        // 80, so they take 16 and 24 and the middle vanishes; in a box of 200 they keep 20 and 30.
        const float unit = borders * spriteSize > size && borders > 0 ? size / borders : spriteSize;
        const float start = -anchor * size;
        positions = {start, start + firstBorder * unit, start + size - lastBorder * unit, start + size};
    }

    std::array<float, 4> shares;
    std::array<float, 4> positions;
};

} // namespace

// Draws the trimmed area as one quad and ignores any outline.
void AddPlainSprite(Mesh& mesh, const SpriteDefinition& sprite, Vector2 scale, Color32 color) {
    mesh.AddQuad(Between(sprite.area.Min() * scale, sprite.area.Max() * scale), sprite.uv, color);
}

void AddSlicedSprite(Mesh& mesh, const SpriteDefinition& sprite, Vector2 size, const SliceBorders& borders,
                     Vector2 anchor, bool borderOnly, Vector2 scale, Color32 color) {
    const Cuts x(sprite.untrimmedArea.width, borders.left, borders.right, size.x, anchor.x);
    // The bottom border comes first because y points up, which makes row 0 the bottom row.
    const Cuts y(sprite.untrimmedArea.height, borders.bottom, borders.top, size.y, anchor.y);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (borderOnly && row == 1 && column == 1)
                continue;
            const Rect shares = Between({x.shares[column], y.shares[row]}, {x.shares[column + 1], y.shares[row + 1]});
            const Rect area =
                Between({x.positions[column], y.positions[row]}, {x.positions[column + 1], y.positions[row + 1]});
            AddPart(mesh, sprite, shares, area, scale, color);
        }
    }
}

void AddTiledSprite(Mesh& mesh, const SpriteDefinition& sprite, Vector2 size, Vector2 anchor, Vector2 scale,
                    Color32 color) {
    // A tile without size would never bring the loops forward. Without a width the inner loop
    // would not run, and the limit on quads inside it could not stop the outer one.
    if (IsEmpty(sprite.untrimmedArea) || !(size.x > 0))
        return;
    const Vector2 tile = sprite.untrimmedArea.Size();
    const Vector2 start = -anchor * size;
    // Quads already in the mesh count against the limit: 4096 vertices leave 15360 of the 16384.
    int quadsLeft = MOST_QUADS - static_cast<int>(mesh.vertices.size() / 4);
    for (float row = 0; row * tile.y < size.y; ++row) {
        for (float column = 0; column * tile.x < size.x; ++column) {
            if (quadsLeft-- <= 0)
                return;
            const Vector2 min = tile * Vector2(column, row);
            const Vector2 max(std::min(tile.x * (column + 1), size.x), std::min(tile.y * (row + 1), size.y));
            // The last tile is cut, not squeezed: with tiles of 10 in a width of 25, the third
            // shows the left half of the picture.
            const Rect shares{0, 0, (max.x - min.x) / tile.x, (max.y - min.y) / tile.y};
            AddPart(mesh, sprite, shares, Between(start + min, start + max), scale, color);
        }
    }
}

void AddClippedSprite(Mesh& mesh, const SpriteDefinition& sprite, const Rect& clip, Vector2 scale, Color32 color) {
    // The area is the very part that the shares name, so the picture is neither moved nor
    // stretched.
    AddPart(mesh, sprite, clip, PartOf(sprite.untrimmedArea, clip), scale, color);
}

} // namespace engine
