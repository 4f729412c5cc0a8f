/*
 * Keeps the box of a sprite whose size is set freely instead of coming from its picture. A change
 * of dimensions or anchor goes on to UpdateCollider(), which reads the scaled box back through
 * GetBounds().
 */
#include "ui/sprites/spxSizedSprite.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void spxSizedSprite::Describe(Fields<spxSizedSprite>& fields) {
    fields.Base<spxBaseSprite>();
    fields.Add("dimensions", &spxSizedSprite::dimensions);
    fields.Add("anchor", &spxSizedSprite::anchor);
    fields.Add("createBoxCollider", &spxSizedSprite::createBoxCollider);
}

void spxSizedSprite::SetDimensions(Vector2 newDimensions) {
    if (Change(dimensions, newDimensions))
        UpdateCollider();
}

void spxSizedSprite::SetAnchor(Anchor newAnchor) {
    if (Change(anchor, newAnchor))
        UpdateCollider();
}

Bounds spxSizedSprite::GetBounds() const {
    return ScaledBounds(AnchoredBox(dimensions, anchor));
}

// The cell is divided by the scale because the scale is applied again to the box: a cell 200 wide
// at scale 2 gives a width of 100. A scale of zero leaves the dimensions alone.
void spxSizedSprite::RepositionForCell(const LayoutCellInfo& info) {
    if (isLayoutSizeLocked)
        AlignInCell(info);
    else if (Scale().x != 0 && Scale().y != 0)
        SetDimensions({info.cellRect.width / Scale().x, info.cellRect.height / Scale().y});
}

void spxSizedSprite::UpdateCollider() {
    if (!createBoxCollider)
        return;
    const Bounds bounds = GetBounds();
    BoxCollider& collider = *Owner()->GetOrAddComponent<BoxCollider>();
    // The depth of the collider is kept, since the box has only a width and a height.
    collider.center = bounds.center.WithZ(collider.center.z);
    collider.size = bounds.size.WithZ(collider.size.z);
}
