/*
 * Copies pictures side by side into one sheet, whose cells all take their size from the first
 * picture.
 */
#include "playtest/ContactSheet.h"

#include <algorithm>

using namespace engine;

namespace playtest {
namespace {

constexpr int GAP = 4;

} // namespace

Image ContactSheet(std::span<const Image> pictures, int columns) {
    const int count = static_cast<int>(pictures.size());
    const int cellWidth = pictures.front().width + GAP;
    const int cellHeight = pictures.front().height + GAP;
    columns = ClampInt(columns, 1, count);
    // The gap after the last column and row is cut off. Five pictures of 100 by 50 in 3 columns
    // give (5 + 2) / 3 = 2 rows, so the sheet is 3 * 104 - 4 = 308 wide and 2 * 54 - 4 = 104 high.
    Image sheet{columns * cellWidth - GAP, (count + columns - 1) / columns * cellHeight - GAP};
    sheet.pixels.resize(static_cast<std::size_t>(sheet.width) * sheet.height, Color32::From(Color::Black()));

    for (int i = 0; i < count; ++i) {
        const Image& picture = pictures[i];
        const std::size_t top = static_cast<std::size_t>(i / columns) * cellHeight;
        const std::size_t left = static_cast<std::size_t>(i % columns) * cellWidth;
        for (std::size_t y = 0; y < static_cast<std::size_t>(picture.height); ++y)
            std::copy_n(&picture.pixels[y * picture.width], picture.width,
                        &sheet.pixels[(top + y) * sheet.width + left]);
    }
    return sheet;
}

} // namespace playtest
