/*
 * Turns a cell's anchor into an offset from the cell's middle, and puts positions at that offset.
 */
#include "ui/layout/ILayoutCellHandler.h"

using namespace engine;

Vector2 LayoutCellInfo::AnchorPoint(Vector2 inset) const {
    // A cell 100 high with an inset of 20 has a vertical reach of 40, so Top gives y = 40 and
    // Bottom y = -40.
    const Vector2 reach = (cellRect.Size() - inset) / 2;
    switch (anchor) {
    case AnchorType::Top: return {0, reach.y};
    case AnchorType::Bottom: return {0, -reach.y};
    case AnchorType::Left: return {-reach.x, 0};
    case AnchorType::Right: return {reach.x, 0};
    case AnchorType::Center: break;
    }
    return {};
}

Vector3 LayoutCellInfo::Anchored(Vector3 position, Vector2 inset) const {
    const Vector2 point = AnchorPoint(inset);
    if (anchor == AnchorType::Center)
        return {point, position.z};
    return anchor == AnchorType::Top || anchor == AnchorType::Bottom ? position.WithY(point.y)
                                                                     : position.WithX(point.x);
}
