/*
 * Declares the popup that keeps the bat cards by type and remembers the selected one. Its events
 * are static, so listeners need no reference to the popup: cards subscribe to OnPrePopupHide when
 * they are enabled, and GUIScrollItem then clears its particle effects.
 */
#pragma once

#include "progression/bats/BitType.h"
#include "ui/popups/GUIPopup.h"

#include <map>

class GUIBitsScroll;
class GUILayoutCell;
class GUILayouter;
class GUIScrollBase;
class GUIScrollItem;

// The carousel of bats. It closes by itself a moment after one has been chosen.
class GUIBitsChoosingPopup : public GUIPopup {
public:
    static void Describe(engine::Fields<GUIBitsChoosingPopup>& fields);
    void Validate(engine::ContentCheck& check) const override;

    // The player has picked a bat that they have only just obtained.
    static inline engine::Event<> OnNewBitSelected;
    static inline engine::Event<> OnPrePopupHide;

    void Show(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;
    void Hide(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;

    // Holds one card at most per bat type. The offer wall card cannot be in it, as it derives from
    // GUIScrollBase directly.
    const std::map<BitType, engine::Ref<GUIScrollItem>>& ScrollItems() const { return scrollItems; }

protected:
    void CloseButton_OnClick() override;

private:
    void InitializeScroll();
    void PlaceCard(GUIScrollBase& card, int position);
    void InitializeItems(bool isEventNeeded);
    void ScrollToReward();
    float CardWidth() const;
    // Takes what GUIScrollItem::OnBitSelected raises: the flag is false for a bat that was already
    // available, and true when coins or the last needed video have just unlocked it.
    void ScrollItem_OnBitSelected(BitType type, bool isBitJustBought);
    void Select(engine::Ref<GUIScrollItem> chosen);
    engine::Routine HidePopupRoutine();

    engine::Ref<GUIBitsScroll> scrollView;
    engine::Ref<GUILayoutCell> viewScrollCell;
    engine::Ref<GUILayoutCell> contentCell; // as large as one card
    engine::Ref<GUILayouter> forceLayouter;
    std::vector<BitType> bitsPriority;
    engine::Ref<GUILayouter> rightMaskLayouter;
    engine::Ref<GUILayoutCell> rightMaskCell;
    engine::Ref<GUILayouter> leftMaskLayouter;
    engine::Ref<GUILayoutCell> leftMaskCell;
    float hideDelay = 0; // seconds
    engine::Ref<engine::SceneObject> hideTouchBlocker;

    std::map<BitType, engine::Ref<GUIScrollItem>> scrollItems;
    engine::Ref<GUIScrollItem> selectedItem;
};
