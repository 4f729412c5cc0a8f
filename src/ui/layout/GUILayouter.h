#pragma once

#include "engine/scene/Component.h"
#include "ui/layout/ILayoutCellHandler.h"
#include "ui/sizing/GUILayouterRotationType.h"

class GUILayoutCell;

// Cuts a span among the cells that are its direct children, from its own origin rightwards or upwards. The span is
// the slice of the cell that it is a handler of, or else its own size, or else the screen.
class GUILayouter : public engine::Component, public ILayoutCellHandler {
public:
    static void Describe(engine::Fields<GUILayouter>& fields);

    // Takes its own size or the screen as its span, unless it has one.
    void Initialize();
    // Does nothing before it has a span.
    void UpdateLayout();
    // Forgets its span and its cells, so that the next span finds new ones.
    void ResetLayouter();
    void RepositionForCell(const LayoutCellInfo& info) override;

    const std::optional<engine::Rect>& OccupiedPixels() const { return occupiedPixels; }
    void SetOccupiedPixels(engine::Rect rect);
    GUILayouterType LayouterType() const { return type; }
    void SetLayouterType(GUILayouterType newType) { type = newType; }
    GUILayouterRotationType RotationType() const { return rotationType; }
    bool IsRootLayouter() const { return isRootLayouter; }
    void SetIsRootLayouter(bool isRoot) { isRootLayouter = isRoot; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void GUIOrientationManager_OnDeviceOrientationChanged(GUILayouterRotationType rotation);
    engine::Routine RoutineInitialize();

    GUILayouterType type = GUILayouterType::Horizontal;
    bool isInversed = false; // the first cell is at the far end
    bool isCentered = false; // the span lies around its origin, and it never moves itself
    std::optional<engine::Vector2> size;
    bool isRootLayouter = true;
    GUILayouterRotationType rotationType = GUILayouterRotationType::Both;

    std::vector<engine::Ref<GUILayoutCell>> cells;
    std::optional<engine::Rect> occupiedPixels;
    bool isDirty = false;
};
