/*
 * Turns drawings into sprites and packs them into the pages and the description of one atlas.
 * SpritesOf renders the sources in parallel, making one sprite for each piece or one for a drawing
 * without pieces, and merges them into a map by name. PackAtlas then moves the pictures to the
 * packer and matches the places it returns to the sprites by their order in that map. Boxes and
 * pivots stay in the drawing's units, y down, until Describe makes them relative to the pivot, y
 * up.
 */
#include "art/AtlasBake.h"

#include "DataBake.h"
#include "art/Drawing.h"
#include "art/Packer.h"
#include "art/Shape.h"
#include "engine/sprites/SpriteAtlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

using namespace engine;

namespace bake {
namespace {

// In the drawing's units, y down.
struct Sprite {
    std::string name;
    Location where;
    Picture picture;
    Rect drawn; // what the picture covers
    // The extent without the rim. Slices are checked against it and the default pivot is its
    // centre; drawn is larger only when trimming added a rim.
    Rect box;
    Vector2 pivot;
    // Insets from the left, top, right and bottom of the box.
    std::optional<std::vector<float>> slice;
    std::optional<SpriteShape> shape;
    std::optional<Gradient> gradient;
};

Rect Grown(const Rect& rect, float margin) {
    return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

Rect Scaled(const Rect& rect, float factor) {
    return {rect.x * factor, rect.y * factor, rect.width * factor, rect.height * factor};
}

// Rounds outward so that nothing is cut off: a span from 1.2 to 3.4 becomes 1 to 4.
Rect OnWholePixels(const Rect& rect) {
    const float x = std::floor(rect.x), y = std::floor(rect.y);
    return {x, y, std::ceil(rect.Max().x) - x, std::ceil(rect.Max().y) - y};
}

Image RenderBox(Drawing& drawing, Drawing::Element element, const Rect& box, float scale) {
    // At least one pixel, so that a very thin box still gives an image. The upper bound keeps the
    // cast within int and leaves it to Render to refuse the size.
    const auto pixels = [&](float units) { return static_cast<int>(Clamp(std::round(units * scale), 1.0f, 1e6f)); };
    return drawing.Render(element, box, pixels(box.width), pixels(box.height));
}

// Finds the sprite's box from what it paints, and keeps a clear rim of some pixels around that.
void RenderTrimmed(Sprite& sprite, Drawing& drawing, Drawing::Element piece, float scale, float rim) {
    constexpr float WIDEST_MARGIN = 512;
    // Bounds and frames are in pixels from here on. As they start on whole pixels and grow by
    // whole margins, a pixel of the image is a pixel of the frame.
    const Rect shapes = OnWholePixels(Scaled(drawing.ShapeBounds(piece), scale));
    // Tries margins of 8, 32, 128 and 512 pixels, so that most of the cost falls on the few
    // sprites that paint far beyond their shapes.
    for (float margin = 8; margin <= WIDEST_MARGIN; margin *= 4) {
        const Rect frame = Grown(shapes, margin);
        const Image image = RenderBox(drawing, piece, Scaled(frame, 1 / scale), scale);
        const Rect painted = PaintedArea(image);
        if (painted.width == 0)
            throw ContentError(sprite.where,
                               fmt::format("expected '{}' to paint something, or to have a data-box", sprite.name));
        // Paint on the frame's edge may have been cut off there, so this image can't tell where
        // the sprite ends.
        if (painted.x == 0 || painted.y == 0 || painted.Max().x == frame.width || painted.Max().y == frame.height)
            continue; // a blur or a marker reaches further
        // No edge is touched here, so there is at least one clear pixel on each side. That is what
        // lets Crop take a rim of 1 without leaving the image; a wider rim would need a stricter
        // test above.
        sprite.picture.image = Crop(image, Grown(painted, rim));
        // The painted area counts from the frame's corner, so that is added before going back to
        // the drawing's units. At scale 2, a frame at 10 with paint from 4 gives a box at 7.
        sprite.box = Scaled({frame.x + painted.x, frame.y + painted.y, painted.width, painted.height}, 1 / scale);
        sprite.drawn = Grown(sprite.box, rim / scale);
        return;
    }
    throw ContentError(sprite.where, fmt::format("expected '{}' to have an edge, or a data-box", sprite.name));
}

float ReadScale(const Drawing& drawing, Drawing::Element element) {
    const std::optional<DataNode> setting = drawing.Setting(element, "data-scale");
    const float scale = setting ? setting->AsFloat() : 1;
    // Written as a negated range so that NaN fails too. The default of 1 passes, so setting has a
    // value whenever this fails.
    if (!(scale > 0 && scale <= 16))
        setting->FailExpecting("a data-scale above 0, and 16 at most");
    return scale;
}

void ReadTiling(Picture& picture, const Drawing& drawing, Drawing::Element element) {
    const std::optional<DataNode> setting = drawing.Setting(element, "data-tile");
    if (!setting)
        return;
    picture.tilesX = setting->Text() == "x" || setting->Text() == "xy";
    picture.tilesY = setting->Text() == "y" || setting->Text() == "xy";
    if (!picture.tilesX && !picture.tilesY)
        setting->FailExpecting("a data-tile of x, y or xy");
}

std::optional<Rect> ReadBox(const Drawing& drawing, Drawing::Element element) {
    const std::optional<std::vector<float>> box = drawing.Numbers(element, "data-box", "x y width height");
    // Numbers falls back to the root's attribute, so a data-box there holds for the pieces too.
    // Without one, the whole drawing takes its viewBox, and a piece gets no box and is trimmed to
    // its paint.
    if (!box)
        return element == drawing.Root() ? std::optional(drawing.ViewBox()) : std::nullopt;
    if ((*box)[2] <= 0 || (*box)[3] <= 0)
        drawing.Setting(element, "data-box")->FailExpecting("a data-box with a width and a height");
    return Rect{(*box)[0], (*box)[1], (*box)[2], (*box)[3]};
}

// Needs the rendered picture and the final box. The side limit is in pixels, but the slice is in
// the drawing's units and so is held against the box: in a box 10 wide, a left of 4 and a right of
// 6 just fit and leave no middle.
void CheckSize(const Sprite& sprite) {
    const Image& image = sprite.picture.image;
    if (image.width > LONGEST_PICTURE_SIDE || image.height > LONGEST_PICTURE_SIDE)
        throw ContentError(sprite.where,
                           fmt::format("expected at most {} pixels a side, found {} x {}: lower its data-scale",
                                       LONGEST_PICTURE_SIDE, image.width, image.height));
    if (!sprite.slice)
        return;
    const std::vector<float>& slice = *sprite.slice;
    if (std::ranges::min(slice) < 0 || slice[0] + slice[2] > sprite.box.width ||
        slice[1] + slice[3] > sprite.box.height)
        throw ContentError(sprite.where, fmt::format("expected a data-slice that fits into {} x {}", sprite.box.width,
                                                     sprite.box.height));
}

// The picture's rows as stops at their middles, and at its top and bottom edges, where filtering holds the edge's
// colour. A stop is left out while the straight line between the stops kept passes within one step of every row's
// colour: the rows are a gradient's colours rounded, so a closer line would follow the rounding and need many more.
std::optional<Gradient> ReadGradient(const Sprite& sprite, const Drawing& drawing, Drawing::Element element) {
    const std::optional<DataNode> setting = drawing.Setting(element, "data-gradient");
    if (!setting)
        return std::nullopt;
    if (setting->Text() != "y")
        setting->FailExpecting("a data-gradient of y");
    const Image& image = sprite.picture.image;
    // Positions run from 0 at the top to 1 at the bottom. Four rows give 0, 0.125, 0.375, 0.625,
    // 0.875 and 1, where the first and last repeat the colour of the outer rows.
    std::vector<std::pair<float, Color32>> rows{{0.0f, image.pixels.front()}};
    for (int y = 0; y < image.height; ++y) {
        const auto row = image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width;
        if (std::any_of(row, row + image.width, [&](Color32 pixel) { return pixel != *row; }))
            throw ContentError(sprite.where, fmt::format("expected each row of '{}' to be one colour, as it has a "
                                                         "data-gradient; row {} is not",
                                                         sprite.name, y));
        rows.emplace_back((static_cast<float>(y) + 0.5f) / static_cast<float>(image.height), *row);
    }
    rows.emplace_back(1.0f, image.pixels.back());

    // Whether the straight line between two stops comes close enough to the rows between them.
    // Halfway from 100 to 110 the line is at 105, so a row there may hold 104 to 106. Neighbours
    // have no row between them and fit.
    const auto fits = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from + 1; i < to; ++i) {
            const float t = (rows[i].first - rows[from].first) / (rows[to].first - rows[from].first);
            const Color32 a = rows[from].second, b = rows[to].second, c = rows[i].second;
            // The channels are subtracted as int, so one that falls from a to b gives a negative
            // slope and doesn't wrap.
            for (const auto channel : {&Color32::r, &Color32::g, &Color32::b, &Color32::a})
                if (std::abs(static_cast<float>(a.*channel) + t * static_cast<float>(b.*channel - a.*channel) -
                             static_cast<float>(c.*channel)) > 1)
                    return false;
        }
        return true;
    };
    Gradient gradient;
    // Each round keeps the stop at from and moves on to the end of the line that starts there. The
    // first and last positions are kept in any case, so a picture of one colour ends with two
    // stops.
    for (std::size_t from = 0;;) {
        gradient.stops.push_back({rows[from].first, rows[from].second.ToColor()});
        if (from + 1 == rows.size())
            break;
        std::size_t to = from + 1;
        // Stretches the line a row at a time and stops at the first end that doesn't fit, without
        // looking for a longer line beyond it.
        while (to + 1 < rows.size() && fits(from, to + 1))
            ++to;
        from = to;
    }
    if (gradient.stops.size() > MOST_GRADIENT_STOPS)
        throw ContentError(sprite.where, fmt::format("expected the gradient of '{}' in at most {} stops, found {}",
                                                     sprite.name, MOST_GRADIENT_STOPS, gradient.stops.size()));
    return gradient;
}

// The order matters: slice and tiling decide on the rim, so they are read before rendering, while
// the size check, the shape and the gradient need the finished picture.
Sprite MakeSprite(std::string name, Drawing& drawing, Drawing::Element element) {
    Sprite sprite{std::move(name), drawing.Where(element)};
    sprite.slice = drawing.Numbers(element, "data-slice", "left top right bottom");
    ReadTiling(sprite.picture, drawing, element);
    const float scale = ReadScale(drawing, element);
    if (const std::optional<Rect> box = ReadBox(drawing, element)) {
        // A given box is rendered as it stands, without trimming or a rim, so drawn and box are
        // the same.
        sprite.drawn = sprite.box = *box;
        sprite.picture.image = RenderBox(drawing, element, *box, scale);
    } else {
        // The rim lets a turned or enlarged sprite fade out at its edge; one that abuts others must not.
        const bool abuts = sprite.slice || sprite.picture.tilesX || sprite.picture.tilesY;
        RenderTrimmed(sprite, drawing, element, scale, abuts ? 0 : 1);
    }
    const std::optional<std::vector<float>> pivot = drawing.Numbers(element, "data-pivot", "x y");
    sprite.pivot = pivot ? Vector2((*pivot)[0], (*pivot)[1]) : sprite.box.Center();
    CheckSize(sprite);
    sprite.shape = FindShape(sprite.picture);
    sprite.gradient = ReadGradient(sprite, drawing, element);
    return sprite;
}

std::vector<Sprite> SpritesOf(const Source& source) {
    Drawing drawing(source);
    // Without pieces, the sprite is named after the file: rigs/zebra.svg gives zebra.
    if (drawing.Pieces().empty())
        return {MakeSprite(std::filesystem::path(source.path).stem(), drawing, drawing.Root())};
    std::vector<Sprite> sprites;
    for (const Drawing::Element piece : drawing.Pieces())
        sprites.push_back(MakeSprite(drawing.Id(piece), drawing, piece));
    return sprites;
}

// In the order of their names.
std::map<std::string, Sprite> SpritesOf(const Job& job) {
    // Each call writes only its own slot, so no lock is needed. Merging afterwards in the order of
    // the sources decides which of two equal names counts as the first, whichever thread finished
    // earlier.
    std::vector<std::vector<Sprite>> files(job.sources.size());
    std::vector<std::string> errors =
        RunInParallel(files.size(), [&](std::size_t i) { files[i] = SpritesOf(job.sources[i]); });

    std::map<std::string, Sprite> sprites;
    for (std::vector<Sprite>& file : files) {
        for (Sprite& sprite : file) {
            if (const auto first = sprites.find(sprite.name); first != sprites.end())
                errors.push_back(fmt::format("{}: expected each sprite of an atlas once, found '{}' already at {}",
                                             sprite.where.ToString(), sprite.name, first->second.where.ToString()));
            else
                sprites.emplace(sprite.name, std::move(sprite));
        }
    }
    // Thrown only after the merge, so one run reports the failure of each drawing along with the
    // names that clash.
    if (!errors.empty())
        throw std::runtime_error(fmt::format("{}", fmt::join(errors, "\n")));
    return sprites;
}

DataNode Describe(const Sprite& sprite, const Packing::Place& place) {
    const auto fromPivot = [&](const Rect& area) {
        // Flips y, so the area's lower edge in the drawing becomes its start. With the pivot at y
        // 10, an area from 4 to 12 starts at -2 and is 8 high.
        return RectNode({area.x - sprite.pivot.x, sprite.pivot.y - area.Max().y, area.width, area.height});
    };
    DataNode node;
    node.Set("name", DataNode::Scalar(sprite.name));
    node.Set("area", fromPivot(sprite.drawn));
    node.Set("untrimmedArea", fromPivot(sprite.box));
    node.Set("uv", RectNode(place.uv));
    node.Set("page", DataNode::Number(place.page));
    // Stored as fractions of the box, which makes them independent of units and scale: a left of 4
    // in a box 16 wide becomes 0.25.
    if (const auto& slice = sprite.slice)
        node.Set("borders", NumberList({(*slice)[0] / sprite.box.width, (*slice)[1] / sprite.box.height,
                                        (*slice)[2] / sprite.box.width, (*slice)[3] / sprite.box.height}));
    if (const auto& shape = sprite.shape) {
        DataNode& cells = node.Set("shape", DataNode());
        cells.Set("columns", DataNode::Number(shape->columns));
        cells.Set("rows", DataNode::Number(shape->rows));
        DataNode& runs = cells.Set("runs", DataNode(DataNode::Kind::List));
        for (const int number : shape->runs)
            runs.Append(DataNode::Number(number));
    }
    if (const auto& gradient = sprite.gradient) {
        DataNode& stops = node.Set("gradient", DataNode());
        // The times rise strictly from stop to stop, so each can serve as a key.
        for (const Gradient::Stop& stop : gradient->stops) {
            const Color32 color = Color32::From(stop.color);
            stops.Set(fmt::format("{}", stop.time),
                      DataNode::Scalar(fmt::format("#{:02X}{:02X}{:02X}{:02X}", color.r, color.g, color.b, color.a)));
        }
    }
    return node;
}

Outputs PackAtlas(const Job& job, std::map<std::string, Sprite> sprites) {
    std::vector<Picture> pictures;
    pictures.reserve(sprites.size());
    // Moves the pictures out in the map's order. From here on the sprites have no pixels, and
    // Describe uses only their other fields.
    for (auto& entry : sprites)
        pictures.push_back(std::move(entry.second.picture));
    const Packing packing = Pack(pictures);

    Outputs outputs;
    // Takes the first source, so a job needs at least one.
    DataNode atlas = Description("SpriteAtlas", job.sources.front());
    atlas.Set("pages", packing.AddPages(job.name, outputs));
    DataNode& list = atlas.Set("sprites", DataNode(DataNode::Kind::List));
    // The size of the list, before the append, is the index of this sprite's picture. It matches
    // only because both loops walk the same unchanged map.
    for (const auto& [name, sprite] : sprites)
        list.Append(Describe(sprite, packing.places[list.Size()]));
    outputs.push_back(Output::Resource(job.name, atlas));
    return outputs;
}

} // namespace

Outputs BakeAtlas(const Job& job) {
    return PackAtlas(job, SpritesOf(job));
}

Outputs BakeRigAtlas(const Job& job) {
    std::map<std::string, Sprite> sprites = SpritesOf(job);
    // Replaces any data-pivot as well. With one origin for all, the pieces of a drawing keep their
    // positions relative to each other.
    for (auto& [name, sprite] : sprites)
        sprite.pivot = {};
    return PackAtlas(job, std::move(sprites));
}

std::string RenderPng(const Source& source) {
    Drawing drawing(source);
    Image image = RenderBox(drawing, drawing.Root(), drawing.ViewBox(), ReadScale(drawing, drawing.Root()));
    // Render gives colours multiplied by alpha, and PNG stores them straight. Adding half the
    // alpha rounds to the nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128. Clear pixels
    // are skipped, as they would divide by zero.
    for (Color32& pixel : image.pixels)
        if (pixel.a != 0)
            for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
                *channel = static_cast<std::uint8_t>((*channel * 255 + pixel.a / 2) / pixel.a);
    return image.EncodePng();
}

} // namespace bake
