/*
 * Passes a sprite, its scale and its anchor offset to the object's SpriteRenderer, adding that
 * renderer if there is none. Both SetSprite overloads and waking end in UpdateRenderer, which
 * derives everything from the stored fields.
 */
#include "ui/sprites/SpriteRenderInitializer.h"

#include "engine/scene/SceneObject.h"
#include "engine/sprites/SpriteRenderer.h"
#include "ui/sizing/spxSystem.h"

using namespace engine;

void SpriteRenderInitializer::Describe(Fields<SpriteRenderInitializer>& fields) {
    fields.Add("sprite", &SpriteRenderInitializer::sprite);
    fields.Add("anchorPoint", &SpriteRenderInitializer::anchorPoint);
    fields.Add("targetPixelsPerMeter", &SpriteRenderInitializer::targetPixelsPerMeter);
}

int SpriteRenderInitializer::PixelsPerMeter() const {
    return spxSystem::IsRetina() ? targetPixelsPerMeter * 2 : targetPixelsPerMeter;
}

void SpriteRenderInitializer::SetSprite(Ref<spxSpriteCollectionData> collection, int spriteId,
                                        std::optional<Anchor> anchor) {
    sprite = {collection, spriteId};
    // Without an anchor argument the present one is kept.
    anchorPoint = anchor.value_or(anchorPoint);
    UpdateRenderer();
}

void SpriteRenderInitializer::SetSprite(Ref<spxSpriteCollectionData> collection, std::string_view name,
                                        std::optional<Anchor> anchor) {
    SetSprite(collection, collection ? collection->IndexOf(name) : -1, anchor);
}

void SpriteRenderInitializer::UpdateRenderer() {
    SpriteRenderer& renderer = *Owner()->GetOrAddComponent<SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.scale = Vector2::One() / PixelsPerMeter();
    // With no definition the renderer keeps its former offset.
    if (const SpriteDefinition* definition = sprite.Definition()) {
        const Rect& box = definition->untrimmedArea;
        // Moves the anchor point of the untrimmed box to the origin. A 200 by 100 box starting at
        // (0, 0), anchored at its centre with 100 pixels per meter, gets the offset (-1, -0.5).
        renderer.offset = -(box.Min() + box.Size() * spxBaseSprite::AnchorShares(anchorPoint)) * renderer.scale;
    }
}
