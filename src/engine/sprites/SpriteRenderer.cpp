/*
 * Draws a sprite at its object's transform, with its own scale and offset applied first, and
 * reports the matching world bounds.
 */
#include "engine/sprites/SpriteRenderer.h"

#include "engine/scene/Transform.h"
#include "engine/sprites/DrawSprite.h"

#include <cmath>

namespace engine {

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Add("sprite", &SpriteRenderer::sprite);
    fields.Add("color", &SpriteRenderer::color);
    fields.Add("offset", &SpriteRenderer::offset);
    fields.Add("scale", &SpriteRenderer::scale);
    fields.Add("isAdditive", &SpriteRenderer::isAdditive);
    fields.Base<Renderer>();
}

Bounds SpriteRenderer::WorldBounds() const {
    const SpriteDefinition* definition = sprite.Definition();
    const Rect area = definition ? definition->area : Rect{};
    // A negative scale mirrors the sprite, but the size of its bounds must stay positive.
    const Vector2 size(std::abs(area.width * scale.x), std::abs(area.height * scale.y));
    return Bounds{area.Center() * scale + offset, size}.Transformed(GetTransform()->LocalToWorld());
}

void SpriteRenderer::Draw(DrawList& list) const {
    if (color.a <= 0)
        return;
    const Matrix placement = Matrix::Compose(offset, {}, {scale, 1});
    // With premultiplied blending, alpha 0 leaves the background undimmed, so the colour is added
    // to it. Multiplying by the real alpha first keeps fading at work.
    const Color tint = color.Premultiplied().WithAlpha(isAdditive ? 0 : color.a);
    DrawSprite(list, sprite, GetTransform()->LocalToWorld() * placement, Color32::From(tint));
}

} // namespace engine
