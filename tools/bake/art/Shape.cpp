#include "art/Shape.h"

#include <algorithm>

using namespace engine;

namespace bake {
namespace {

// In pixels of the picture. Smaller cells fit closer, at the cost of more triangles.
constexpr int CELL_SIDE = 32;
// A cell is kept when it has paint this near. Filtering reads a pixel and a half around the point it samples, and the
// smaller copies that stand in for a picture drawn small reach further: this covers those down to a quarter of its
// size.
constexpr int REACH = 8;
// A shape must leave out at least this share of the picture, and this many of its pixels, or the quad is cheaper.
constexpr float LEAST_CLEAR_SHARE = 0.2f;
constexpr int LEAST_CLEAR_PIXELS = 96 * 96;

// Counts the painted pixels of any rectangle in constant time. Beyond the edges the picture repeats its edge, or
// along a tiled axis continues from the opposite edge, as its padding on the page does.
class PaintCount {
public:
    explicit PaintCount(const Picture& picture)
        : picture(picture), width(picture.image.width), sums(Index(0, picture.image.height + 1)) {
        const Image& image = picture.image;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < width; ++x)
                sums[Index(x + 1, y + 1)] = (image.pixels[static_cast<std::size_t>(y) * width + x].a > 0 ? 1 : 0) +
                                            sums[Index(x, y + 1)] + sums[Index(x + 1, y)] - sums[Index(x, y)];
    }

    // Between the first and the end pixels, from the top-left corner.
    bool HasPaint(int left, int top, int right, int bottom) const {
        for (const auto& [x0, x1] : Spans(left, right, width, picture.tilesX))
            for (const auto& [y0, y1] : Spans(top, bottom, picture.image.height, picture.tilesY))
                if (sums[Index(x1, y1)] - sums[Index(x0, y1)] - sums[Index(x1, y0)] + sums[Index(x0, y0)] > 0)
                    return true;
        return false;
    }

private:
    using Span = std::pair<int, int>;

    // The stretches of the picture that a range covers.
    static std::vector<Span> Spans(int first, int end, int size, bool wraps) {
        if (!wraps || end - first >= size)
            return {{std::clamp(first, 0, size - 1), std::clamp(end, 1, size)}};
        std::vector<Span> spans{{std::max(first, 0), std::min(end, size)}};
        if (first < 0)
            spans.emplace_back(first + size, size);
        if (end > size)
            spans.emplace_back(0, end - size);
        return spans;
    }

    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * (width + 1) + x; }

    const Picture& picture;
    int width;
    std::vector<int> sums; // of the pixels above and left of each corner
};

} // namespace

std::optional<SpriteShape> FindShape(const Picture& picture) {
    const int width = picture.image.width;
    const int height = picture.image.height;
    SpriteShape shape{.columns = std::max(1, width / CELL_SIDE), .rows = std::max(1, height / CELL_SIDE)};
    if (shape.columns < 2 && shape.rows < 2)
        return std::nullopt;

    // Cell edges fall between pixels, where a share of the size lands.
    const auto edge = [](int cell, int cells, int size) { return cell * size / cells; };
    const PaintCount paint(picture);
    int clearCells = 0;
    for (int row = 0; row < shape.rows; ++row) {
        const int bottom = height - edge(row, shape.rows, height);
        const int top = height - edge(row + 1, shape.rows, height);
        int runStart = -1;
        for (int column = 0; column <= shape.columns; ++column) {
            const bool isPainted = column < shape.columns &&
                                   paint.HasPaint(edge(column, shape.columns, width) - REACH, top - REACH,
                                                  edge(column + 1, shape.columns, width) + REACH, bottom + REACH);
            clearCells += column < shape.columns && !isPainted ? 1 : 0;
            if (isPainted && runStart < 0)
                runStart = column;
            if (!isPainted && runStart >= 0) {
                shape.runs.insert(shape.runs.end(), {row, runStart, column});
                runStart = -1;
            }
        }
    }
    const float clearShare = static_cast<float>(clearCells) / static_cast<float>(shape.columns * shape.rows);
    if (clearShare < LEAST_CLEAR_SHARE || clearShare * static_cast<float>(width * height) < LEAST_CLEAR_PIXELS)
        return std::nullopt;
    return shape;
}

} // namespace bake
