#include "engine/sprites/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"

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
    const Vector2 size(std::abs(area.width * scale.x), std::abs(area.height * scale.y));
    return Bounds{area.Center() * scale + offset, size}.Transformed(GetTransform()->LocalToWorld());
}

void SpriteRenderer::Draw(DrawList& list) const {
    const SpriteDefinition* definition = sprite.Definition();
    if (!definition || color.a <= 0)
        return;
    const Matrix& toWorld = GetTransform()->LocalToWorld();
    const Color32 tint = Color32::From(color.Premultiplied());
    std::array<Vertex, 4> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector2 local = definition->area.Min() + definition->area.Size() * QUAD_CORNERS[i];
        corners[i] = {toWorld.TransformPoint(local * scale + offset),
                      definition->uv.Min() + definition->uv.Size() * QUAD_CORNERS[i], tint};
    }
    list.AddQuad(*sprite.atlas->MaterialOf(*definition, isAdditive ? Blend::Additive : Blend::Premultiplied), corners);
}

} // namespace engine
