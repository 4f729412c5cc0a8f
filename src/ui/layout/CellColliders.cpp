/*
 * Fits box colliders to layout cells, so that the area that can be touched follows the layout.
 * Both components act when their cell hands them its slice, and both look their collider up afresh
 * each time.
 */
#include "ui/layout/CellColliders.h"

#include "engine/host/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "ui/layout/GUILayoutCell.h"
#include "ui/sizing/ScreenDimensions.h"

using namespace engine;

namespace {

// A named collider goes before the owner's own. With neither, the error is logged and the caller
// leaves everything as it is.
Ref<BoxCollider> ResolveCollider(Ref<BoxCollider> named, const Component& owner) {
    const Ref<BoxCollider> collider = named ? named : owner.GetComponent<BoxCollider>();
    if (!collider)
        LogError("Collider not set !");
    return collider;
}

} // namespace

void GUICellColliderSetter::Describe(Fields<GUICellColliderSetter>& fields) {
    fields.Add("rePositionPlace", &GUICellColliderSetter::rePositionPlace);
    fields.Add("settedCollider", &GUICellColliderSetter::settedCollider);
    fields.Add("sizeMultiplier", &GUICellColliderSetter::sizeMultiplier);
}

void GUICellColliderSetter::RepositionForCell(const LayoutCellInfo& info) {
    const Ref<BoxCollider> collider = ResolveCollider(settedCollider, *this);
    if (!collider)
        return;
    // The other cell's rect is the last one it received, so that cell has to be laid out before
    // this one for the size to be current.
    collider->size = {(rePositionPlace ? rePositionPlace->ReceivedRect() : info.cellRect).Size() * sizeMultiplier, 1};
    if (rePositionPlace) {
        // The offset between the two objects is rescaled from Screen to ScreenDimensions units:
        // 300 across a screen of 2048 becomes 150 when ScreenDimensions is 1024 wide. Without
        // another cell the centre stays untouched.
        const Vector3 offset = rePositionPlace->GetTransform()->Position() - GetTransform()->Position();
        collider->center = {offset.x * ScreenDimensions::Width() / Screen::Width(),
                            offset.y * ScreenDimensions::Height() / Screen::Height(), 0};
    }
}

void ColliderResizer::Describe(Fields<ColliderResizer>& fields) {
    fields.Add("xCoof", &ColliderResizer::xCoof);
    fields.Add("yCoof", &ColliderResizer::yCoof);
    fields.Add("settedCollider", &ColliderResizer::settedCollider);
}

void ColliderResizer::RepositionForCell(const LayoutCellInfo& info) {
    // With xCoof 0.5 and yCoof 1, a cell of 200 by 80 gives a collider of 100 by 80.
    if (const Ref<BoxCollider> collider = ResolveCollider(settedCollider, *this))
        collider->size = {info.cellRect.Size() * Vector2(xCoof, yCoof), 1};
}
