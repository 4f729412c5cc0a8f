/*
 * Declares a renderer whose public fields place and tint a sprite; bounds and drawing are worked
 * out from them on each call.
 */
#pragma once

#include "engine/render/Renderer.h"
#include "engine/sprites/SpriteAtlas.h"

namespace engine {

// Shows one sprite as it is.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) const override;

    SpriteRef sprite;
    Color color;
    Vector2 offset;
    Vector2 scale = Vector2::One();
    bool isAdditive = false;
};

} // namespace engine
