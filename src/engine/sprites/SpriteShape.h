#pragma once

#include "engine/data/Fields.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <vector>

namespace engine {

// The part of a sprite's area that its picture paints: runs of whole cells along the rows of an even grid over the
// area. The graphics device shades every pixel that a triangle covers, clear or not, so a mostly clear sprite is drawn
// as these cells rather than as one quad.
struct SpriteShape {
    int columns = 1;
    int rows = 1;
    // Three numbers for each run: its row counted from the bottom, its first column, and the column after its last.
    // By row, then by column.
    std::vector<int> runs;

    static void Describe(Fields<SpriteShape>& fields);
};

// A shape's cells as triangles, on points given in shares of the sprite's area, the first two of which are the area's
// corners. Cells that meet share the corners along their seam, so that no pixel on it is drawn twice or missed.
struct SpriteOutline {
    std::vector<Vector2> points;
    std::vector<std::uint16_t> triangles;

    // Empty when the shape holds a run that does not fit its grid, or too many points.
    static SpriteOutline Of(const SpriteShape& shape);
};

} // namespace engine
