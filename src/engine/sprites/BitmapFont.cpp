/*
 * Loads a font's glyphs, kerning and gradients, then answers lookups by character code. OnLoaded
 * sorts both tables and builds the material, and Find and Kerning search those tables by halving,
 * so they depend on it having run.
 */
#include "engine/sprites/BitmapFont.h"

#include <algorithm>

namespace engine {

namespace {

Image SideBySide(const std::vector<Gradient>& gradients) {
    constexpr int HEIGHT = 32;
    Image image{static_cast<int>(gradients.size()), HEIGHT};
    // Pixels are stored row by row, one per gradient. Row 0 samples the gradient at 0 and row 31
    // at exactly 1, hence the division by HEIGHT - 1.
    for (int row = 0; row < HEIGHT; ++row)
        for (const Gradient& gradient : gradients)
            image.pixels.push_back(Color32::From(gradient.Evaluate(static_cast<float>(row) / (HEIGHT - 1))));
    return image;
}

} // namespace

void Glyph::Describe(Fields<Glyph>& fields) {
    fields.Add("code", &Glyph::code);
    fields.Add("area", &Glyph::area);
    fields.Add("uv", &Glyph::uv);
    fields.Add("advance", &Glyph::advance);
}

void BitmapFont::KerningPair::Describe(Fields<KerningPair>& fields) {
    fields.Add("first", &KerningPair::first);
    fields.Add("second", &KerningPair::second);
    fields.Add("amount", &KerningPair::amount);
}

void BitmapFont::Describe(Fields<BitmapFont>& fields) {
    fields.Add("texture", &BitmapFont::texture);
    fields.Add("lineHeight", &BitmapFont::lineHeight);
    fields.Add("texelSize", &BitmapFont::texelSize);
    fields.Add("resultMeshCustomOffset", &BitmapFont::resultMeshCustomOffset);
    fields.Add("gradients", &BitmapFont::gradients);
    fields.Add("glyphs", &BitmapFont::glyphs);
    fields.Add("kerning", &BitmapFont::kerning);
}

void BitmapFont::OnLoaded() {
    // The lookups need this order. If two glyphs share a code, it is left open which of them is
    // found.
    std::ranges::sort(glyphs, {}, &Glyph::code);
    std::ranges::sort(kerning, {}, &KerningPair::Codes);
    material = Resources::Create<Material>();
    material->texture = texture;
    material->blend = Blend::Premultiplied;
    if (!gradients.empty())
        material->secondTexture = Texture::Create(SideBySide(gradients));
}

const Glyph* BitmapFont::Find(char32_t code) const {
    // This gives the first glyph whose code is not smaller, which may be a different one, so the
    // code is compared again.
    const auto found = std::ranges::lower_bound(glyphs, static_cast<int>(code), {}, &Glyph::code);
    return found != glyphs.end() && found->code == static_cast<int>(code) ? &*found : nullptr;
}

bool BitmapFont::HasGlyph(char32_t code) const {
    return Find(code) != nullptr;
}

const Glyph& BitmapFont::GlyphFor(char32_t code) const {
    static constexpr Glyph NOTHING;
    if (const Glyph* glyph = Find(code))
        return *glyph;
    // A missing character asks once more for glyph 0; if that is missing too, the empty glyph with
    // no advance ends the recursion.
    return code != 0 ? GlyphFor(0) : NOTHING;
}

float BitmapFont::Kerning(char32_t first, char32_t second) const {
    const std::pair<int, int> codes(first, second);
    const auto found = std::ranges::lower_bound(kerning, codes, {}, &KerningPair::Codes);
    return found != kerning.end() && found->Codes() == codes ? found->amount : 0;
}

} // namespace engine
