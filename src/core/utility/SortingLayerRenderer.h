#pragma once

#include "engine/render/Renderer.h"

// Gives the renderer of its object a place in the draw order.
class SortingLayerRenderer : public engine::Component {
public:
    static void Describe(engine::Fields<SortingLayerRenderer>& fields);

    engine::SortingLayer SortingLayerID() const { return sortingLayerID; }
    void SetSortingLayerID(engine::SortingLayer layer);
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order);

protected:
    void Awake() override;

private:
    engine::SortingLayer sortingLayerID;
    int sortingOrder = 0;
};

// Marks an object whose sorting order follows that of the popup it is in.
class SortingOrderRecalculateHelper : public engine::Component {};
