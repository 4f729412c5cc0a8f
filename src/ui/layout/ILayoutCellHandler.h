#pragma once

#include "engine/data/Enum.h"
#include "engine/math/Rect.h"

ENGINE_ENUM(GUILayouterType, Horizontal = 0, Vertical = 1);
ENGINE_ENUM(AnchorType, Top = 0, Bottom = 1, Left = 2, Right = 3, Center = 4);

// The slice that a layouter has given to a cell.
struct LayoutCellInfo {
    GUILayouterType type = GUILayouterType::Horizontal;
    AnchorType anchor = AnchorType::Center;
    engine::Rect cellRect;

    // The middle of the anchored edge, from the middle of the cell; moved inwards by half of an inset.
    engine::Vector2 AnchorPoint(engine::Vector2 inset = {}) const;
    // A position moved to that point along the anchor's own axis only. Center moves along both.
    engine::Vector3 Anchored(engine::Vector3 position, engine::Vector2 inset = {}) const;
};

// A component that fits itself to a layout cell.
class ILayoutCellHandler {
public:
    virtual void RepositionForCell(const LayoutCellInfo& info) = 0;

protected:
    ~ILayoutCellHandler() = default;
};
