#pragma once

#include "ui/layout/ILayoutCellHandler.h"
#include "ui/sprites/spxBaseSprite.h"

// A picture as it was drawn. In a layout cell it is stretched over the cell, unless its size is locked.
class spxSprite : public spxBaseSprite, public ILayoutCellHandler {
public:
    // A copy of the sprite flies at the player and fades.
    static void PlaySpriteToFaceAnimation(engine::Ref<spxSprite> sprite, engine::Color tint = {});

    void RepositionForCell(const LayoutCellInfo& info) override;

protected:
    void Build(engine::Mesh& mesh) override;
};
