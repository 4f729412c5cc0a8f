/*
 * Keeps a sprite reference, an anchor and a pixel density, and writes them to a SpriteRenderer on
 * waking and whenever SetSprite is called.
 */
#pragma once

#include "ui/sprites/spxBaseSprite.h"

// Shows an atlas sprite through the engine's plain SpriteRenderer, at so many pixels to the unit.
class SpriteRenderInitializer : public engine::Component {
public:
    using Anchor = spxBaseSprite::Anchor;

    static void Describe(engine::Fields<SpriteRenderInitializer>& fields);

    void SetSprite(engine::Ref<spxSpriteCollectionData> collection, int spriteId, std::optional<Anchor> anchor = {});
    // A null collection gives the index -1.
    void SetSprite(engine::Ref<spxSpriteCollectionData> collection, std::string_view name,
                   std::optional<Anchor> anchor = {});
    int SpriteID() const { return sprite.index; }
    // Empty when the reference leads to no definition.
    std::string SpriteName() const { return sprite.Definition() ? sprite.Definition()->name : ""; }
    Anchor AnchorPoint() const { return anchorPoint; }
    int TargetPixelsPerMeter() const { return targetPixelsPerMeter; }
    // Doubled on retina.
    int PixelsPerMeter() const;

protected:
    void Awake() override { UpdateRenderer(); }

private:
    void UpdateRenderer();

    engine::SpriteRef sprite;
    Anchor anchorPoint = Anchor::MiddleCenter;
    // The density before retina doubling: 100 here means 200 in PixelsPerMeter on retina, which
    // halves the renderer's scale.
    int targetPixelsPerMeter = 100;
};
