#pragma once

#include "engine/math/Gradient.h"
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

    float LineHeight() const { return lineHeight; }
    bool HasGlyph(char32_t code) const;
    const Glyph& GlyphFor(char32_t code) const;
    float Kerning(char32_t first, char32_t second) const;
    Ref<Material> GetMaterial() const { return material; }
    // In units; 0 when it is not known.
    float TexelSize() const { return texelSize; }
    // Added to every vertex of every label.
    Vector2 ResultMeshCustomOffset() const { return resultMeshCustomOffset; }
    // The columns of the material's second texture, each from the bottom of the line to its top.
    int GradientCount() const { return static_cast<int>(gradients.size()); }

protected:
    void OnLoaded() override;

private:
    struct KerningPair {
        int first = 0;
        int second = 0;
        float amount = 0;

        static void Describe(Fields<KerningPair>& fields);

        std::pair<int, int> Codes() const { return {first, second}; }
    };

    const Glyph* Find(char32_t code) const;

    Ref<Texture> texture;
    float lineHeight = 0;
    float texelSize = 0;
    Vector2 resultMeshCustomOffset;
    std::vector<Gradient> gradients;
    std::vector<Glyph> glyphs;        // in the order of their codes
    std::vector<KerningPair> kerning; // likewise

    Ref<Material> material;
};

} // namespace engine
