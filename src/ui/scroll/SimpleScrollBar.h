#pragma once

#include "engine/scene/Component.h"
#include "ui/layout/ILayoutCellHandler.h"

class spxBaseSprite;
class spxUIScrollView;

// Slides a bar between two points as a scroll view moves. The bar's sprite is drawn lying down.
class SimpleScrollBar : public engine::Component, public ILayoutCellHandler {
public:
    static void Describe(engine::Fields<SimpleScrollBar>& fields);

    void RepositionForCell(const LayoutCellInfo&) override { PlaceBar(); }

protected:
    void OnEnable() override;

private:
    void PlaceBar();

    engine::Ref<spxUIScrollView> scrollView;
    engine::Ref<engine::Transform> beginTransform;
    engine::Ref<engine::Transform> endTransform;
    engine::Ref<spxBaseSprite> barSprite;
    bool isInversed = false;
};
