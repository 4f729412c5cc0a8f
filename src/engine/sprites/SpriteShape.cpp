#include "engine/sprites/SpriteShape.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

struct Run {
    int first;
    int end;
};

using Rows = std::vector<std::vector<Run>>;

std::optional<Rows> RunsByRow(const SpriteShape& shape) {
    if (shape.columns < 1 || shape.rows < 1 || shape.runs.size() % 3 != 0)
        return std::nullopt;
    Rows rows(shape.rows);
    for (std::size_t i = 0; i < shape.runs.size(); i += 3) {
        const int row = shape.runs[i];
        const Run run{shape.runs[i + 1], shape.runs[i + 2]};
        if (row < 0 || row >= shape.rows || run.first < 0 || run.end <= run.first || run.end > shape.columns ||
            (!rows[row].empty() && rows[row].back().end >= run.first))
            return std::nullopt;
        rows[row].push_back(run);
    }
    return rows;
}

// The columns where a run's edge along a line of the grid has a corner: its own ends, and those of the runs across
// the line that end or begin within it.
std::vector<int> Corners(const Run& run, const Rows& rows, int across) {
    std::vector<int> corners{run.first};
    if (across >= 0 && across < std::ssize(rows))
        for (const Run& other : rows[across])
            for (const int column : {other.first, other.end})
                if (column > run.first && column < run.end)
                    corners.push_back(column);
    corners.push_back(run.end);
    return corners;
}

} // namespace

void SpriteShape::Describe(Fields<SpriteShape>& fields) {
    fields.Add("columns", &SpriteShape::columns);
    fields.Add("rows", &SpriteShape::rows);
    fields.Add("runs", &SpriteShape::runs);
}

SpriteOutline SpriteOutline::Of(const SpriteShape& shape) {
    const std::optional<Rows> rows = RunsByRow(shape);
    if (!rows)
        return {};
    SpriteOutline outline;
    std::map<std::pair<int, int>, std::uint16_t> pointAt; // by column and line
    bool fits = true;
    const auto point = [&](int column, int line) {
        const auto [known, isNew] = pointAt.try_emplace({column, line}, static_cast<std::uint16_t>(pointAt.size()));
        if (isNew) {
            fits = fits && outline.points.size() < 0x10000;
            outline.points.emplace_back(static_cast<float>(column) / static_cast<float>(shape.columns),
                                        static_cast<float>(line) / static_cast<float>(shape.rows));
        }
        return known->second;
    };

    // The corners of the whole area come first, drawn or not, so that a mesh made of the outline is as large as the
    // quad would be: layouts measure it.
    point(0, 0);
    point(shape.columns, shape.rows);
    // Each run is a strip between two lines, with corners on both; it is laced up from left to right.
    for (int row = 0; row < shape.rows; ++row) {
        for (const Run& run : (*rows)[row]) {
            const std::vector<int> bottom = Corners(run, *rows, row - 1);
            const std::vector<int> top = Corners(run, *rows, row + 1);
            std::size_t b = 0;
            std::size_t t = 0;
            while (b + 1 < bottom.size() || t + 1 < top.size()) {
                const bool alongBottom = t + 1 == top.size() || (b + 1 < bottom.size() && bottom[b + 1] <= top[t + 1]);
                const std::uint16_t next = alongBottom ? point(bottom[b + 1], row) : point(top[t + 1], row + 1);
                outline.triangles.insert(outline.triangles.end(),
                                         {point(bottom[b], row), next, point(top[t], row + 1)});
                (alongBottom ? b : t) += 1;
            }
        }
    }
    return fits ? outline : SpriteOutline{};
}

} // namespace engine
