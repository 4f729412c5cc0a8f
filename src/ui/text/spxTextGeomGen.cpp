/*
 * Lays a label's text out as one quad per character, line feeds aside, and measures text without
 * building anything. Measuring and layout step through the text with the same Pen, so that the
 * widths used for anchoring match the quads. The scale they read from the data is settled by
 * FormattedText(), yet formatting itself measures text on the way, so GetMeshDimensionsForString
 * must not ask for the formatted text.
 */
#include "ui/text/spxTextGeomGen.h"

#include <cmath>

using namespace engine;

namespace spxTextGeomGen {

namespace {

constexpr std::size_t MOST_VERTICES = 65536; // what a mesh's indices can name

// How far the pen moves past each character.
class Pen {
public:
    explicit Pen(const spxTextMeshData& data)
        : font(*data.FontInst()), spacing(data.Spacing()), scale(data.TotalScale().x), isKerned(data.kerning) {}

    float Advance(std::u32string_view text, std::size_t index) const {
        // Kerning belongs to a pair, so the last character has none. An advance of 10, spacing 2
        // and kerning -1 at scale 0.5 move the pen by 5.5.
        const float kerning = isKerned && index + 1 < text.size() ? font.Kerning(text[index], text[index + 1]) : 0;
        return (font.GlyphFor(text[index]).advance + spacing + kerning) * scale;
    }

    const spxFontData& font;

private:
    float spacing;
    float scale;
    bool isKerned;
};

// A centred text would otherwise fall between the font's texels, and blur.
float SnappedDown(float offset, float texelSize) {
    return texelSize == 0 ? offset : std::floor(offset / texelSize) * texelSize;
}

// Of the first line's bottom.
float YAnchorOffset(const spxTextMeshData& data, float height) {
    // The anchor's number is three times the row plus the column, and the height is negative. A
    // height of -40 with lines of 20 gives -20 for the upper row, 0 for the middle and 20 for the
    // lower, before snapping.
    const int row = static_cast<int>(data.anchor) / 3;
    const float offset = -height * row / 2 - data.ActualLineHeight();
    return row == 1 ? SnappedDown(offset, data.FontInst()->TexelSize() * data.TotalScale().y) : offset;
}

float XAnchorOffset(const spxTextMeshData& data, float width) {
    const int column = static_cast<int>(data.anchor) % 3;
    const float offset = -width * column / 2;
    return column == 1 ? SnappedDown(offset, data.FontInst()->TexelSize() * data.TotalScale().x) : offset;
}

Color32 Tinted(Color32 untinted, Color tintColor) {
    // The colour comes out multiplied by its alpha: opaque white under a white tint of alpha 128
    // gives 128 in all four channels.
    const Color32 tint = Color32::From(tintColor);
    const int alpha = untinted.a * tint.a / 255;
    const auto channel = [&](int own, int other) { return static_cast<std::uint8_t>(own * other / 255 * alpha / 255); };
    return {channel(untinted.r, tint.r), channel(untinted.g, tint.g), channel(untinted.b, tint.b),
            static_cast<std::uint8_t>(alpha)};
}

void AddGlyph(Mesh& mesh, const Glyph& glyph, Vector2 pen, Vector2 scale, Color32 top, Color32 bottom) {
    // Goes before the vertices, while their count is still the number of this quad's first corner.
    for (const int corner : {0, 1, 3, 2, 0, 3})
        mesh.triangles.push_back(static_cast<std::uint16_t>(mesh.vertices.size() + corner));
    for (const Vector2 corner : {Vector2(0, 1), Vector2(1, 1), Vector2(0, 0), Vector2(1, 0)}) {
        mesh.vertices.emplace_back(pen + (glyph.area.Min() + corner * glyph.area.Size()) * scale);
        mesh.uv.push_back(glyph.uv.Min() + corner * glyph.uv.Size());
        mesh.colors.push_back(corner.y > 0 ? top : bottom);
    }
}

// The gradient runs over the whole line, so that it is level across short and tall letters.
void AddGradient(Mesh& mesh, const Glyph& glyph, const spxFontData& font, float texU) {
    const float columnMiddle = texU + 0.5f / static_cast<float>(font.GradientCount());
    for (const float y : {glyph.area.Max().y, glyph.area.Min().y})
        mesh.uv2.insert(mesh.uv2.end(), 2, {columnMiddle, y / font.LineHeight()});
}

} // namespace

Vector2 GetMeshDimensionsForString(const spxTextMeshData& data, std::u32string_view text) {
    const Pen pen(data);
    Vector2 size(0, -data.ActualLineHeight());
    float x = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') {
            x += pen.Advance(text, i);
            continue;
        }
        size = {std::max(size.x, x), size.y - data.ActualLineSpaceHeight()};
        x = 0;
    }
    return {std::max(size.x, x), size.y};
}

Bounds GetEstimatedBounds(const spxTextMeshData& data, std::u32string_view text) {
    const Vector2 size = GetMeshDimensionsForString(data, text);
    const float firstLine = (data.FontInst()->LineHeight() + data.lineSpacing) * data.TotalScale().y;
    const Vector2 offset(XAnchorOffset(data, size.x), YAnchorOffset(data, size.y) + firstLine);
    return {size / 2 + offset, Vector2(size.x, -size.y)};
}

void SetTextMeshGeom(Mesh& mesh, const spxTextMeshData& data) {
    // Has to come before the pen, which copies a scale that formatting may change.
    const spxColoredText& formatted = data.FormattedText();
    const std::u32string_view text = formatted.Characters();
    const Pen pen(data);
    InlineStyler styler{.curGradientCount = pen.font.GradientCount()};
    spxColoredText::SetTexUCommand{static_cast<float>(data.textureGradient)}.Apply(styler);

    Vector2 position(0, YAnchorOffset(data, GetMeshDimensionsForString(data, text).y));
    std::size_t lineStart = 0;
    // A line's width is known only at its end, so its vertices are laid out from x = 0 and moved
    // by the anchor's offset afterwards; lineStart stays at the first vertex not yet moved.
    const auto finishLine = [&] {
        for (; lineStart < mesh.vertices.size(); ++lineStart)
            mesh.vertices[lineStart].x += XAnchorOffset(data, position.x);
        position = {0, position.y - data.ActualLineSpaceHeight()};
    };

    // The limit is a multiple of four, so a mesh that starts empty stops after 16384 whole quads,
    // its last corner being 65535, the highest index that 16 bits hold.
    for (int i = 0; i < formatted.Length() && mesh.vertices.size() < MOST_VERTICES; ++i) {
        // Done for line feeds too, since wrapping may have turned a space that carries a command
        // into one.
        formatted.ApplyColorCommand(styler, i);
        if (text[i] == '\n') {
            finishLine();
            continue;
        }
        const Glyph& glyph = pen.font.GlyphFor(text[i]);
        AddGlyph(mesh, glyph, position + pen.font.ResultMeshCustomOffset(), data.TotalScale().XY(),
                 Tinted(styler.meshTopColor, data.color),
                 Tinted(styler.meshBottomColor, data.useGradient ? data.color2 : data.color));
        if (styler.curGradientCount > 0)
            AddGradient(mesh, glyph, pen.font, styler.meshGradientTexU);
        position.x += pen.Advance(text, i);
    }
    finishLine();
}

} // namespace spxTextGeomGen
