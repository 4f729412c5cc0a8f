#pragma once

#include "engine/scene/Component.h"

// Spreads the batch objects below it over a grid in x and z, so that each cell is a batch root of its own.
class tmDynamicGridParentAssigner : public engine::Component {
public:
    static void Describe(engine::Fields<tmDynamicGridParentAssigner>& fields);

    void RebuildCells();

private:
    engine::Ref<engine::Transform> extentsMarker; // its position and scale span the area
    engine::Ref<engine::Transform> gridRoot;
    int xCols = 1;
    int yCols = 1; // along z
};
