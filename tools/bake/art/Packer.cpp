/*
 * Packs pictures into as few and small pages as it finds, and tells where each one went. Pack
 * wraps each picture in a padded cell, lets NextPage choose a page size for the cells still
 * waiting, paints those that were placed, and goes round again with the rest. A cell's id is its
 * picture's index, which ties the two together however the cells are split between pages. Pixels
 * are counted from the top of a page, but uv areas from its bottom.
 */
#include "art/Packer.h"

#include "DataBake.h"

#include <fmt/format.h>
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>

using namespace engine;

namespace bake {
namespace {

// Cells start and end on this grid, so that the first reductions of a page never mix two of them.
constexpr int GRID = 4;
constexpr int WIDTH_STEP = 32;

using Cells = std::vector<stbrp_rect>;

// The size is what the placed cells reach, which may be less than the width offered.
struct Layout {
    Cells placed;
    Cells leftOver;
    int width = 0;
    int height = 0;

    // Long thin pages count as a little larger than they are.
    int Cost() const { return width * height + 16 * (width + height); }
};

int CellSide(int pictureSide) {
    // Adds the padding on both sides and rounds up to the grid: 50 becomes 58, then 60.
    return (pictureSide + 2 * PADDING + GRID - 1) / GRID * GRID;
}

Layout LayOut(Cells cells, int pageWidth) {
    // With as many nodes as the page has columns, the packer can place cells without rounding
    // their widths up.
    std::vector<stbrp_node> nodes(pageWidth);
    stbrp_context context;
    stbrp_init_target(&context, pageWidth, PAGE_SIDE, nodes.data(), pageWidth);
    stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size()));

    Layout layout;
    for (const stbrp_rect& cell : cells)
        (cell.was_packed ? layout.placed : layout.leftOver).push_back(cell);
    for (const stbrp_rect& cell : layout.placed) {
        layout.width = std::max(layout.width, cell.x + cell.w);
        layout.height = std::max(layout.height, cell.y + cell.h);
    }
    return layout;
}

// The smallest page that holds all the cells, or else a full one.
Layout NextPage(const Cells& cells) {
    Layout best = LayOut(cells, PAGE_SIDE);
    // Narrower pages are tried only when the full width holds everything. A width that leaves
    // cells over is passed by, and a tie keeps the wider page.
    for (int width = PAGE_SIDE - WIDTH_STEP; width > 0 && best.leftOver.empty(); width -= WIDTH_STEP)
        if (Layout layout = LayOut(cells, width); layout.leftOver.empty() && layout.Cost() < best.Cost())
            best = std::move(layout);
    return best;
}

void Paint(Image& page, const stbrp_rect& cell, const Picture& picture) {
    const auto inside = [](int at, int size, bool tiles) {
        // The second remainder brings negative positions back into range: with a size of 10, -1
        // becomes 9. Without tiling, -1 becomes 0.
        return tiles ? (at % size + size) % size : std::clamp(at, 0, size - 1);
    };
    const Image& image = picture.image;
    // Covers the whole cell, including what rounding to the grid added on the right and below.
    for (int y = 0; y < cell.h; ++y) {
        const Color32* from =
            &image.pixels[static_cast<std::size_t>(inside(y - PADDING, image.height, picture.tilesY)) * image.width];
        Color32* to = &page.pixels[(cell.y + y) * page.width + cell.x];
        for (int x = 0; x < cell.w; ++x)
            to[x] = from[inside(x - PADDING, image.width, picture.tilesX)];
    }
}

Rect UvOf(const Image& page, const stbrp_rect& cell, const Image& image) {
    const auto width = static_cast<float>(page.width);
    const auto height = static_cast<float>(page.height);
    // On a page 256 high, a picture of 50 in a cell at the top has its lower edge 202 above the
    // page's bottom.
    const int bottom = page.height - (cell.y + PADDING + image.height);
    return {(cell.x + PADDING) / width, bottom / height, image.width / width, image.height / height};
}

} // namespace

Packing Pack(const std::vector<Picture>& pictures) {
    Cells cells;
    for (const Picture& picture : pictures)
        cells.push_back({.id = static_cast<int>(cells.size()),
                         .w = CellSide(picture.image.width),
                         .h = CellSide(picture.image.height)});

    Packing packing;
    packing.places.resize(pictures.size());
    while (!cells.empty()) {
        Layout layout = NextPage(cells);
        // Without a placed cell the list would never shrink and the loop would not end.
        if (layout.placed.empty())
            throw std::logic_error("A picture is larger than a page");
        Image page{layout.width, layout.height};
        page.pixels.assign(static_cast<std::size_t>(page.width) * page.height, Color32{0, 0, 0, 0});
        for (const stbrp_rect& cell : layout.placed) {
            Paint(page, cell, pictures[cell.id]);
            // The page is not yet in the list, so the list's size is its index.
            packing.places[cell.id] = {static_cast<int>(packing.pages.size()),
                                       UvOf(page, cell, pictures[cell.id].image)};
        }
        packing.pages.push_back(std::move(page));
        cells = std::move(layout.leftOver);
    }
    return packing;
}

DataNode Packing::AddPages(const std::string& resourcePath, Outputs& outputs) const {
    DataNode paths(DataNode::Kind::List);
    for (const Image& page : pages) {
        // The list grows with each page, so the numbers start at 0. The path returned leaves out
        // the folder and the extension that the file has.
        const std::string path = fmt::format("{}_page{}", resourcePath, paths.Size());
        outputs.push_back({fmt::format("Resources/{}.png", path), page.EncodePng()});
        paths.Append(DataNode::Scalar(path));
    }
    return paths;
}

DataNode RectNode(const Rect& rect) {
    return NumberList({rect.x, rect.y, rect.width, rect.height});
}

} // namespace bake
