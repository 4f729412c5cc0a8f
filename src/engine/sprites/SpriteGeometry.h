#pragma once

#include "engine/render/Mesh.h"
#include "engine/sprites/SpriteAtlas.h"

// Each of these appends a sprite's quads to a mesh. The scale multiplies the finished positions, and an anchor is the
// point of the box, in shares of its size from the bottom-left, that lies at the origin.
namespace engine {

void AddPlainSprite(Mesh& mesh, const SpriteDefinition& sprite, Vector2 scale, Color32 color);
// Borders that do not fit shrink together.
void AddSlicedSprite(Mesh& mesh, const SpriteDefinition& sprite, Vector2 size, const SliceBorders& borders,
                     Vector2 anchor, bool borderOnly, Vector2 scale, Color32 color);
// Repeats from the bottom-left and cuts the last tiles.
void AddTiledSprite(Mesh& mesh, const SpriteDefinition& sprite, Vector2 size, Vector2 anchor, Vector2 scale,
                    Color32 color);
// Only what lies inside clip, given in shares of the untrimmed size.
void AddClippedSprite(Mesh& mesh, const SpriteDefinition& sprite, const Rect& clip, Vector2 scale, Color32 color);

} // namespace engine
