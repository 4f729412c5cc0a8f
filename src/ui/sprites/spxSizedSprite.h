/*
 * Gives sprites a box with an anchor, from which their bounds, collider and fit in a layout cell
 * follow. Derived classes supply the mesh from Dimensions() and GetAnchor().
 */
#pragma once

#include "ui/layout/ILayoutCellHandler.h"
#include "ui/sprites/spxBaseSprite.h"

// A sprite that fills a box of any size: what sliced and tiled sprites share.
class spxSizedSprite : public spxBaseSprite, public ILayoutCellHandler {
public:
    static void Describe(engine::Fields<spxSizedSprite>& fields);

    engine::Vector2 Dimensions() const { return dimensions; }
    void SetDimensions(engine::Vector2 newDimensions);
    Anchor GetAnchor() const { return anchor; }
    void SetAnchor(Anchor newAnchor);

    engine::Bounds GetBounds() const override;
    // The box is given, not measured from the picture, so trimming makes no difference to it.
    engine::Bounds GetUntrimmedBounds() const override { return GetBounds(); }
    void RepositionForCell(const LayoutCellInfo& info) override;

protected:
    void UpdateCollider() override;

private:
    // Before the scale, which GetBounds() applies.
    engine::Vector2 dimensions{50, 50};
    Anchor anchor = Anchor::MiddleCenter;
    bool createBoxCollider = false;
};
