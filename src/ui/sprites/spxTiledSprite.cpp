/*
 * Repeats the picture over the box that the base class keeps, or builds nothing without a picture.
 */
#include "ui/sprites/spxTiledSprite.h"

#include "engine/sprites/SpriteGeometry.h"

using namespace engine;

void spxTiledSprite::Build(Mesh& mesh) {
    if (const SpriteDefinition* definition = CurrentSprite())
        AddTiledSprite(mesh, *definition, Dimensions(), AnchorShares(GetAnchor()), Scale().XY(), VertexColor());
}
