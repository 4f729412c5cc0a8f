#pragma once

#include "ui/sprites/spxSizedSprite.h"

// A picture repeated over a box.
class spxTiledSprite : public spxSizedSprite {
protected:
    void Build(engine::Mesh& mesh) override;
};
