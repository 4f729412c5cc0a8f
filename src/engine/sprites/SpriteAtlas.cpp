/*
 * Holds the sprites of an atlas and resolves references to them. Loading indexes the names and
 * turns shapes into outlines; materials are made later, as MaterialOf is first asked for a page
 * and blend. A SpriteRef is read from text into an atlas and an index, and Definition turns that
 * pair back into a sprite when drawing.
 */
#include "engine/sprites/SpriteAtlas.h"

#include "engine/data/DataNode.h"

#include <fmt/format.h>

namespace engine {

void SliceBorders::Describe(Fields<SliceBorders>& fields) {
    fields.Add("left", &SliceBorders::left);
    fields.Add("top", &SliceBorders::top);
    fields.Add("right", &SliceBorders::right);
    fields.Add("bottom", &SliceBorders::bottom);
}

void SpriteDefinition::Describe(Fields<SpriteDefinition>& fields) {
    fields.Add("name", &SpriteDefinition::name);
    fields.Add("area", &SpriteDefinition::area);
    fields.Add("untrimmedArea", &SpriteDefinition::untrimmedArea);
    fields.Add("uv", &SpriteDefinition::uv);
    fields.Add("page", &SpriteDefinition::page);
    fields.Add("borders", &SpriteDefinition::borders);
    fields.Add("shape", &SpriteDefinition::shape);
    fields.Add("gradient", &SpriteDefinition::gradient);
}

void SpriteAtlas::Describe(Fields<SpriteAtlas>& fields) {
    fields.Add("pages", &SpriteAtlas::pages);
    fields.Add("sprites", &SpriteAtlas::sprites);
}

void SpriteAtlas::OnLoaded() {
    for (int i = 0; i < std::ssize(sprites); ++i) {
        // If a name occurs twice, emplace keeps the first sprite.
        indices.emplace(sprites[i].name, i);
        if (const std::optional<SpriteShape>& shape = sprites[i].shape)
            sprites[i].outline = SpriteOutline::Of(*shape);
    }
}

int SpriteAtlas::IndexOf(std::string_view name) const {
    const auto found = indices.find(name);
    return found != indices.end() ? found->second : -1;
}

Ref<Material> SpriteAtlas::MaterialOf(const SpriteDefinition& sprite, Blend blend) const {
    // A new key inserts an empty reference, which is filled in below through this alias to the
    // map's own entry.
    Ref<Material>& material = materials[{sprite.page, blend}];
    if (!material) {
        material = Resources::Create<Material>();
        material->blend = blend;
        // A page outside the list, such as -1, still gets a material, but one without a texture.
        if (sprite.page >= 0 && sprite.page < std::ssize(pages))
            material->texture = pages[sprite.page];
    }
    return material;
}

void SpriteRef::Describe(Fields<SpriteRef>& fields) {
    fields.Add("atlas", &SpriteRef::atlas);
    fields.Add("index", &SpriteRef::index);
}

bool SpriteRef::ReadShortForm(const DataNode& node, SpriteRef& value) {
    if (node.IsNull()) {
        value = {};
        return true;
    }
    if (!node.IsScalar())
        return false;
    const std::string& text = node.Text();
    // The last slash divides the text, so the folder may be nested: "ui/hud/button" is the sprite
    // "button" of "art/ui/hud".
    const std::size_t slash = text.rfind('/');
    const std::string path = "art/" + text.substr(0, slash);
    const Ref<SpriteAtlas> atlas = slash != std::string::npos ? Resources::Load<SpriteAtlas>(path) : nullptr;
    // A text without a slash ends here too. The lines below use the atlas unchecked, so they rely
    // on FailExpecting not returning.
    if (!atlas)
        node.FailExpecting("ATLAS/SPRITE, where ATLAS is a folder of art/");
    const int index = atlas->IndexOf(text.substr(slash + 1));
    if (index < 0)
        node.FailExpecting(fmt::format("a sprite of {}", path));
    value = {atlas, index};
    return true;
}

const SpriteDefinition* SpriteRef::Definition() const {
    // The fields can be set separately, so the index is checked on each call. The pointer leads
    // into the atlas's own list and is valid no longer than that.
    return atlas && index >= 0 && index < std::ssize(atlas->Sprites()) ? &atlas->Sprites()[index] : nullptr;
}

} // namespace engine
