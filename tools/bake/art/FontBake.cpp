/*
 * Turns a font recipe into a page of glyph pictures and a BitmapFont resource that describes them.
 * BakeFont parses the recipe, opens the face through Typesetter, and asks Repertoire which codes
 * the face can show. Each code is drawn, then all the pictures are packed together, and only then
 * can the uv areas be filled in. Codes, pictures, glyph nodes and packed places share one order,
 * so an index means the same glyph in all four. FreeType works in 64ths of a pixel, while the
 * resource is written in units, with the recipe's scale between them.
 */
#include "art/FontBake.h"

#include "DataBake.h"
#include "art/Coverage.h"
#include "art/Packer.h"
#include "yaml/YamlData.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

using namespace engine;

namespace bake {
namespace {

constexpr float LINE_HEIGHT = 1.2f; // of the size, with or without an outline, so that the fonts can be swapped
// A glyph's outline is drawn over the glyph before it. Spacing them by this share of it keeps it off their faces.
constexpr float OUTLINE_SPACING = 0.6f;
constexpr float SUBPIXELS = 64; // FreeType counts in these

// Drawn as a question mark.
constexpr char32_t MISSING = 0;
// Drawn as a space, so it has an advance but no paint.
constexpr char32_t BLANK = 17;
constexpr std::u32string_view BEYOND_LATIN_1 = U"ŒœŠšŽžŸıŁł–—‘’‚“”„•…‹›€™−";

// The deleter is a captureless lambda with the release function built into its type, so the
// pointer needs no stored function.
template <class T, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<T>, decltype([](T handle) { Release(handle); })>;

struct Recipe {
    explicit Recipe(const DataNode& node);

    // Kept as a node rather than as text, so that a failure to open or read the face can be
    // reported against it.
    DataNode face;
    float size = 0;
    float scale = 1; // pixels per unit
    float outlineWidth = 0;
    Color outlineColor = Color::Black();
};

// The test is negated so that a NaN, which fails both comparisons, is refused too.
float InRange(const DataNode& node, float least, float most) {
    const float value = node.AsFloat();
    if (!(value >= least && value <= most))
        node.FailExpecting(fmt::format("a number from {} to {}", least, most));
    return value;
}

Recipe::Recipe(const DataNode& node) {
    // The last two keys are not read here. BakeFont copies them to the resource as they stand.
    node.ExpectKeys({"face", "size", "scale", "outline", "resultMeshCustomOffset", "gradients"});
    face = node.Get("face");
    size = InRange(node.Get("size"), 4, 256);
    if (const DataNode* value = node.Find("scale"))
        scale = InRange(*value, 0.25f, 4);
    if (const DataNode* outline = node.Find("outline")) {
        outline->ExpectKeys({"width", "color"});
        // The limit depends on the size, which must therefore be read first: a size of 40 allows a
        // width of up to 10.
        outlineWidth = InRange(outline->Get("width"), 0, size / 4);
        const std::optional<Color> color = Color::FromHex(outline->Get("color").Text());
        if (!color)
            outline->Get("color").FailExpecting("a colour such as \"#33254A\"");
        outlineColor = *color;
    }
}

// With a clear margin of so many pixels.
Coverage CoverageOf(const FT_Bitmap& bitmap, int margin) {
    const int width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
    Coverage coverage(width + 2 * margin, height + 2 * margin);
    // Rows lie `pitch` bytes apart, which can be more than the width. Each byte is a coverage from
    // 0 to 255.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            coverage.At(x + margin, y + margin) = bitmap.buffer[y * bitmap.pitch + x] / 255.0f;
    return coverage;
}

struct DrawnGlyph {
    Image image;
    Rect area;
    float advance = 0;
};

// A face at the recipe's size. What it returns is in units.
class Typesetter {
public:
    explicit Typesetter(const Recipe& recipe);

    // FreeType gives index 0 to a code that the face lacks.
    bool Has(char32_t code) const { return IndexOf(code) != 0; }
    DrawnGlyph Draw(char32_t code) const;
    float Kerning(char32_t first, char32_t second) const;
    float LineHeight() const { return std::round(recipe.size * LINE_HEIGHT); }

private:
    FT_UInt IndexOf(char32_t code) const;
    FT_GlyphSlot Load(char32_t code) const;
    // With a scale of 2, 1280 subpixels are 20 pixels and so 10 units.
    float Units(FT_Pos subpixels) const { return static_cast<float>(subpixels) / SUBPIXELS / recipe.scale; }
    FT_Pos Subpixels(float units) const { return std::lround(units * recipe.scale * SUBPIXELS); }

    // Only a reference, so the recipe must outlive the typesetter.
    const Recipe& recipe;
    // Declared before the face because members are destroyed in reverse order: the face has to be
    // released while its library still exists.
    Owned<FT_Library, FT_Done_FreeType> library;
    Owned<FT_Face, FT_Done_Face> face;
    float baseline = 0; // above the bottom of the line
};

Typesetter::Typesetter(const Recipe& recipe) : recipe(recipe) {
    FT_Library newLibrary = nullptr;
    if (FT_Init_FreeType(&newLibrary))
        throw std::runtime_error("Cannot start FreeType");
    library.reset(newLibrary);

    FT_Face newFace = nullptr;
    if (FT_New_Face(newLibrary, fmt::format("{}/{}.otf", FLIGHTLESS_FONT_DIR, recipe.face.Text()).c_str(), 0, &newFace))
        recipe.face.FailExpecting("a face in " FLIGHTLESS_FONT_DIR);
    face.reset(newFace);
    // At 72 dots per inch a point is a pixel, so the size passed is in pixels. It must be set
    // before any glyph is loaded.
    FT_Set_Char_Size(newFace, 0, Subpixels(recipe.size), 72, 72);
    // Centres the capitals in the line. With a size of 40 the line is 48 high, and an H rising 28
    // puts the baseline at 10.
    baseline = (LineHeight() - Units(Load('H')->metrics.horiBearingY)) / 2;
}

FT_UInt Typesetter::IndexOf(char32_t code) const {
    constexpr char32_t NO_BREAK_SPACE = 0xA0;
    return FT_Get_Char_Index(face.get(), code == MISSING                           ? U'?'
                                         : code == BLANK || code == NO_BREAK_SPACE ? U' '
                                                                                   : code);
}

// Renders into the face's single glyph slot, so the result holds only until the next call. Hinting
// is off, which keeps shapes and advances true to the design instead of fitted to pixels.
FT_GlyphSlot Typesetter::Load(char32_t code) const {
    if (FT_Load_Glyph(face.get(), IndexOf(code), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER))
        recipe.face.FailExpecting("a face whose glyphs can be read");
    return face->glyph;
}

DrawnGlyph Typesetter::Draw(char32_t code) const {
    const FT_GlyphSlot slot = Load(code);
    const float spacing = recipe.outlineWidth * OUTLINE_SPACING;
    const float advance = Units(slot->advance.x) + spacing;
    // A glyph without paint still needs an entry with its advance. It gets one clear pixel, since
    // the packer reads at least one pixel from each picture.
    if (slot->bitmap.width == 0)
        return {{1, 1, {{0, 0, 0, 0}}}, {}, advance};

    const float radius = recipe.outlineWidth * recipe.scale;
    // Room for the outline and one clear pixel beyond it. A width of 2 at a scale of 1.5 gives a
    // radius of 3 and a margin of 4.
    const int margin = static_cast<int>(std::ceil(radius)) + 1;
    const Coverage letter = CoverageOf(slot->bitmap, margin);
    const Coverage outline =
        radius > 0 ? letter.Grown(radius).WithoutHoles() : Coverage(letter.Width(), letter.Height());
    Image image{letter.Width(), letter.Height()};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Color ink = recipe.outlineColor.WithAlpha(recipe.outlineColor.a * outline.At(x, y));
            // The white letter lies over the outline, and the colour stays premultiplied.
            image.pixels.push_back(Color32::From(Lerp(ink.Premultiplied(), Color::White(), letter.At(x, y))));
        }
    }
    // FreeType measures these from the pen position on the baseline to the bitmap's top-left
    // corner, y up. The margin moves that corner outwards.
    const int left = slot->bitmap_left - margin, top = slot->bitmap_top + margin;
    // Measured from the bottom of the line, y up. Half the spacing goes before the glyph, and the
    // advance holds all of it, which leaves the other half after.
    const Rect area{spacing / 2 + left / recipe.scale, baseline + (top - image.height) / recipe.scale,
                    image.width / recipe.scale, image.height / recipe.scale};
    return {std::move(image), area, advance};
}

float Typesetter::Kerning(char32_t first, char32_t second) const {
    FT_Vector shift{};
    FT_Get_Kerning(face.get(), IndexOf(first), IndexOf(second), FT_KERNING_UNFITTED, &shift);
    return Units(shift.x);
}

std::u32string Repertoire(const Typesetter& typesetter) {
    std::u32string codes{MISSING, BLANK};
    // Skips the control codes between the two printable ranges.
    for (char32_t code = U' '; code <= U'ÿ'; ++code)
        if (code <= U'~' || code >= 0xA0)
            codes += code;
    codes += BEYOND_LATIN_1;
    std::erase_if(codes, [&](char32_t code) { return !typesetter.Has(code); });
    return codes;
}

// Tries each ordered pair, as kerning depends on which glyph comes first. Shifts under half a unit
// are dropped to keep the list short.
DataNode KerningPairs(const Typesetter& typesetter, std::u32string_view codes) {
    constexpr float LEAST_VISIBLE = 0.5f;
    DataNode pairs(DataNode::Kind::List);
    for (const char32_t first : codes)
        for (const char32_t second : codes)
            if (const float amount = typesetter.Kerning(first, second); std::abs(amount) >= LEAST_VISIBLE)
                pairs.Append(NumberList({double(first), double(second), amount}));
    return pairs;
}

} // namespace

Outputs BakeFont(const Job& job) {
    const Source& source = job.sources.front();
    const DataNode written = ParseYaml(source.bytes, source.File());
    const Recipe recipe(written);
    const Typesetter typesetter(recipe);
    const std::u32string codes = Repertoire(typesetter);

    std::vector<Picture> pictures;
    DataNode glyphs(DataNode::Kind::List);
    for (const char32_t code : codes) {
        DrawnGlyph drawn = typesetter.Draw(code);
        pictures.push_back({std::move(drawn.image)});
        DataNode& glyph = glyphs.Append(DataNode());
        glyph.Set("code", DataNode::Number(code));
        glyph.Set("area", RectNode(drawn.area));
        glyph.Set("advance", DataNode::Number(drawn.advance));
    }
    const Packing packing = Pack(pictures);
    // The resource names a single texture, so glyphs on a second page could not be reached.
    if (packing.pages.size() > 1)
        throw ContentError(source.Line(), "expected a size and a scale at which the glyphs fit on one page");
    for (std::size_t i = 0; i < codes.size(); ++i)
        glyphs.Children()[i].Set("uv", RectNode(packing.places[i].uv));

    Outputs outputs;
    DataNode font = Description("BitmapFont", source);
    font.Set("texture", packing.AddPages(job.name, outputs)[0]);
    font.Set("lineHeight", DataNode::Number(typesetter.LineHeight()));
    // The side of one page pixel in units: 0.5 at a scale of 2.
    font.Set("texelSize", DataNode::Number(1 / recipe.scale));
    for (const char* field : {"resultMeshCustomOffset", "gradients"})
        if (const DataNode* value = written.Find(field))
            font.Set(field, *value);
    font.Set("glyphs", std::move(glyphs));
    font.Set("kerning", KerningPairs(typesetter, codes));
    outputs.push_back(Output::Resource(job.name, font));
    return outputs;
}

} // namespace bake
