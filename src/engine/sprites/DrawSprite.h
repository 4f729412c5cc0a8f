#pragma once

#include "engine/sprites/SpriteAtlas.h"

namespace engine {

class DrawList;

// As one quad, as its shape, or as the colours of its gradient; its pivot at the matrix's origin, the colour
// premultiplied. Nothing for a reference that names no sprite.
void DrawSprite(DrawList& list, const SpriteRef& sprite, const Matrix& toWorld, Color32 color);

} // namespace engine
