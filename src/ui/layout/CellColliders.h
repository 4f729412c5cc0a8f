#pragma once

#include "engine/scene/Component.h"
#include "ui/layout/ILayoutCellHandler.h"

namespace engine {
class BoxCollider;
}
class GUILayoutCell;

// Sizes a box collider, by default the object's own, to its layout cell, or lays it over another cell.
class GUICellColliderSetter : public engine::Component, public ILayoutCellHandler {
public:
    static void Describe(engine::Fields<GUICellColliderSetter>& fields);

    void RepositionForCell(const LayoutCellInfo& info) override;

private:
    engine::Ref<GUILayoutCell> rePositionPlace;
    engine::Ref<engine::BoxCollider> settedCollider;
    float sizeMultiplier = 1;
};

// Sizes a box collider, by default the object's own, to shares of its layout cell.
class ColliderResizer : public engine::Component, public ILayoutCellHandler {
public:
    static void Describe(engine::Fields<ColliderResizer>& fields);

    void RepositionForCell(const LayoutCellInfo& info) override;

private:
    float xCoof = 1;
    float yCoof = 1;
    engine::Ref<engine::BoxCollider> settedCollider;
};
