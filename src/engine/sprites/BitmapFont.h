#pragma once

#include "engine/math/Rect.h"
#include "engine/render/Material.h"

namespace engine {

struct Glyph {
    int code = 0;
    Rect area; // from the pen, which stands at the bottom of the line; y up
    Rect uv;
    float advance = 0;

    static void Describe(Fields<Glyph>& fields);
};

// Glyphs on one premultiplied texture: white, inside their outline if they have one. Capitals are centred in the line.
// Glyph 0 stands in for missing characters, and glyph 17 is a blank as wide as a space.
class BitmapFont : public Resource {
public:
    static void Describe(Fields<BitmapFont>& fields);

    float LineHeight() const;
    bool HasGlyph(char32_t code) const;
    const Glyph& GlyphFor(char32_t code) const;
    float Kerning(char32_t first, char32_t second) const;
    Ref<Material> GetMaterial() const;
};

} // namespace engine
