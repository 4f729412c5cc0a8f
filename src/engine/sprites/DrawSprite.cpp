#include "engine/sprites/DrawSprite.h"

#include "engine/render/DrawList.h"

namespace engine {

void DrawSprite(DrawList& list, const SpriteRef& sprite, const Matrix& toWorld, Color32 color) {
    const SpriteDefinition* picture = sprite.Definition();
    if (!picture)
        return;
    const Material& material = *sprite.atlas->MaterialOf(*picture);
    const SpriteOutline& outline = picture->outline;
    if (outline.points.empty())
        list.AddSpread(material, QUAD_CORNERS, QUAD_TRIANGLES, picture->area, picture->uv, toWorld, color);
    else
        list.AddSpread(material, outline.points, outline.triangles, picture->area, picture->uv, toWorld, color);
}

} // namespace engine
