#pragma once

#include "core/tweens/Forward.h"
#include "ui/controls/GUIControl.h"

class GUILayoutCell;
class GUILayouter;
class GUIMenuScreen;
class spxBaseSprite;
class spxTextMesh;
class spxUIItem;

// A card of the menu's accordion. Showing and hiding it unfolds and folds it; its content shows only while it is the
// open card.
class GUIMovingMenuControl : public GUIControl {
public:
    static void Describe(engine::Fields<GUIMovingMenuControl>& fields);

    static inline engine::Event<engine::Ref<GUIMovingMenuControl>> OnIconButtonClick;

    // Joins the panel, unfolded. The sizes are its two widths, from the panel's left end.
    virtual void Initialize(engine::Ref<GUILayoutCell> parentCell, float showSize, float hideSize, bool isOpen);
    virtual void Refresh() { UpdateMenuLayout(); }

    // Whether it is the open card.
    bool IsVisible() const { return isVisible; }
    void MarkVisible(bool isUpgradeVisible, bool isImmediately);

protected:
    void OnEnable() override;

    // Called with true as the content begins to show or hide, and with false once it has.
    virtual void UpdateShowControl(bool /*isForcedDisappear*/) { UpdateMenuLayout(); }
    virtual void IconButton_OnClick() { OnIconButtonClick.Raise(this); }
    // A button of a folded card opens the card instead of doing its job. True when that has happened.
    bool OpenIfFolded();

    engine::Ref<GUILayouter> rootLayouter;
    engine::Ref<spxBaseSprite> iconSprite;

private:
    static void UpdateMenuLayout();
    void EnableDescriptionLabels(bool areEnabled);

    engine::Ref<TweenGUICellSize> mainCellTween;
    engine::Ref<TweenGUICellSize> descriptionCellTween;
    float showHideDuration = 0.25f; // seconds
    engine::Ref<spxUIItem> iconButton;
    engine::Ref<GUIControl> visibilityControl;
    float visibilityChangeDuration = 0.2f;
    std::vector<engine::Ref<spxTextMesh>> descriptionLabels;

    bool isVisible = false;
};
