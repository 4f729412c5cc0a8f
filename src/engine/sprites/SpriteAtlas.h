#pragma once

#include "engine/math/Gradient.h"
#include "engine/math/Rect.h"
#include "engine/render/Material.h"
#include "engine/sprites/SpriteShape.h"

namespace engine {

// Nine-slice borders, as shares of a sprite's size.
struct SliceBorders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static void Describe(Fields<SliceBorders>& fields);
};

// The most stops that a sprite drawn as a gradient has.
constexpr std::size_t MOST_GRADIENT_STOPS = 32;

// One picture of an atlas. Areas are in units, relative to the pivot, y up. For a rig's pieces the pivot is the
// drawing's origin.
struct SpriteDefinition {
    std::string name;
    Rect area;          // what is drawn
    Rect untrimmedArea; // the sprite's size; sliced, tiled and boxed sprites are not trimmed
    Rect uv;
    int page = 0;
    std::optional<SliceBorders> borders;
    std::optional<SpriteShape> shape; // none when it is painted all over
    // For a sprite of one colour across each row: its premultiplied colours from the top (0) to the bottom (1), with
    // which it is drawn instead of its picture. It shows the same, without the cost of sampling a picture.
    std::optional<Gradient> gradient;
    SpriteOutline outline; // made from the shape as the atlas loads; empty for a quad

    static void Describe(Fields<SpriteDefinition>& fields);
};

// Sprites packed onto a few textures, whose alpha is premultiplied: so must the colours of their vertices be.
class SpriteAtlas : public Resource {
public:
    static void Describe(Fields<SpriteAtlas>& fields);

    const std::vector<SpriteDefinition>& Sprites() const { return sprites; }
    // An index into Sprites(), or -1.
    int IndexOf(std::string_view name) const;
    // Shared by every sprite of the page.
    Ref<Material> MaterialOf(const SpriteDefinition& sprite, Blend blend = Blend::Premultiplied) const;

protected:
    void OnLoaded() override;

private:
    std::vector<Ref<Texture>> pages;
    std::vector<SpriteDefinition> sprites;

    std::map<std::string, int, std::less<>> indices;
    mutable std::map<std::pair<int, Blend>, Ref<Material>> materials; // by page; made on first use
};

// A sprite as a field. Content writes "ui/button_green".
struct SpriteRef {
    Ref<SpriteAtlas> atlas;
    int index = -1;

    static void Describe(Fields<SpriteRef>& fields);
    static bool ReadShortForm(const DataNode& node, SpriteRef& value);

    // Null when it names none.
    const SpriteDefinition* Definition() const;
};

} // namespace engine
