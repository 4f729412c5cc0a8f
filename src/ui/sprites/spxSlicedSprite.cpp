/*
 * Builds a nine-slice mesh from the picture, the box of the base class and the borders that the
 * collector chooses.
 */
#include "ui/sprites/spxSlicedSprite.h"

#include "engine/sprites/SpriteGeometry.h"
#include "ui/sprites/spxSliceBordersCollector.h"

using namespace engine;

void spxSlicedSprite::Describe(Fields<spxSlicedSprite>& fields) {
    fields.Base<spxSizedSprite>();
    fields.Add("borderOnly", &spxSlicedSprite::borderOnly);
}

// Without a picture there is no name to look up, so the result is a default SliceBorders and the
// collector is not asked.
SliceBorders spxSlicedSprite::Borders() const {
    return CurrentSprite() ? spxSliceBordersCollector::GetSliceBordersForSrite(*Collection(), *CurrentSprite())
                           : SliceBorders();
}

void spxSlicedSprite::Build(Mesh& mesh) {
    if (const SpriteDefinition* definition = CurrentSprite())
        AddSlicedSprite(mesh, *definition, Dimensions(), Borders(), AnchorShares(GetAnchor()), borderOnly, Scale().XY(),
                        VertexColor());
}
