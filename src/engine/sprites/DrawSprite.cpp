#include "engine/sprites/DrawSprite.h"

#include "engine/render/DrawList.h"

namespace engine {

void DrawSprite(DrawList& list, const SpriteRef& sprite, const Matrix& toWorld, Color32 color) {
    const SpriteDefinition* picture = sprite.Definition();
    if (!picture)
        return;
    const auto corner = [&](Vector2 share) {
        const Vector2 position = picture->area.Min() + picture->area.Size() * share;
        return Vertex{toWorld.TransformPoint(position), picture->uv.Min() + picture->uv.Size() * share, color, {}};
    };
    list.AddQuad(*sprite.atlas->MaterialOf(*picture), {corner({0, 0}), corner({1, 0}), corner({0, 1}), corner({1, 1})});
}

} // namespace engine
