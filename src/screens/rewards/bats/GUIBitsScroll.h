#pragma once

#include "ui/scroll/spxUIScrollView.h"

class GUILayoutCell;

// The strip of bat cards.
class GUIBitsScroll : public spxUIScrollView {
public:
    static void Describe(engine::Fields<GUIBitsScroll>& fields);

    // Glides until the card is in the middle of the strip.
    void ScrollTo(engine::Ref<engine::Transform> scrollToItem, float velocity, float cellWidth);

private:
    engine::Ref<GUILayoutCell> rootCell;
};
