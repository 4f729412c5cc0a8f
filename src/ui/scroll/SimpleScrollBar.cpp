/*
 * Places a bar along a track in proportion to how far a scroll view's content has moved, on each
 * change of its position or when its layout cell is set.
 */
#include "ui/scroll/SimpleScrollBar.h"

#include "engine/scene/SceneObject.h"
#include "ui/scroll/spxUIScrollView.h"
#include "ui/sprites/spxBaseSprite.h"

using namespace engine;

void SimpleScrollBar::Describe(Fields<SimpleScrollBar>& fields) {
    fields.Add("scrollView", &SimpleScrollBar::scrollView).Required();
    fields.Add("beginTransform", &SimpleScrollBar::beginTransform).Required();
    fields.Add("endTransform", &SimpleScrollBar::endTransform).Required();
    fields.Add("barSprite", &SimpleScrollBar::barSprite).Required();
    fields.Add("isInversed", &SimpleScrollBar::isInversed);
}

void SimpleScrollBar::OnEnable() {
    Listen(scrollView->OnContentPositionChange, &SimpleScrollBar::PlaceBar);
}

void SimpleScrollBar::PlaceBar() {
    const Vector3 content = scrollView->ContentContainer()->LocalPosition().WithZ(0);
    // Plain horizontal content moves from 0 down to minus its length, so the sign is turned to
    // give a positive distance; isInversed keeps the sign.
    const float scrolled = spxUIScrollView::Along(content, scrollView->Axis()) * (isInversed ? 1 : -1);
    const float share = InverseLerp(0, scrollView->ContentLength(), scrolled);

    const Vector3 track = endTransform->Position() - beginTransform->Position();
    const float barSize = barSprite->GetBounds().size.x * barSprite->GetTransform()->WorldScale().x;
    // The bar's centre stays half a bar from either end: on a track of 10 with a bar of 2, shares
    // 0, 0.5 and 1 give 1, 5 and 9.
    barSprite->GetTransform()->SetPosition(beginTransform->Position() +
                                           track.Normalized() * (barSize / 2 + share * (track.Length() - barSize)));
}
