/*
 * Places each child in a cell worked out from its index, at the start, on a direct call or when
 * Update finds a request.
 */
#include "core/meshes/Grid.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>

using namespace engine;

void Grid::Describe(Fields<Grid>& fields) {
    fields.Add("arrangement", &Grid::arrangement);
    fields.Add("maxPerLine", &Grid::maxPerLine);
    fields.Add("cellWidth", &Grid::cellWidth);
    fields.Add("cellHeight", &Grid::cellHeight);
    fields.Add("repositionNow", &Grid::repositionNow);
    fields.Add("sorted", &Grid::sorted);
}

void Grid::Update() {
    // The flag is cleared before the layout, so a listener of OnRepositionEnded can set it again
    // for the next update.
    if (std::exchange(repositionNow, false))
        Reposition();
}

void Grid::Reposition() {
    std::vector<Ref<Transform>> children = GetTransform()->Children();
    if (sorted)
        std::ranges::stable_sort(children, {}, [](Ref<Transform> child) { return child->Name(); });
    for (int i = 0; i < std::ssize(children); ++i) {
        const int line = maxPerLine > 0 ? i / maxPerLine : 0;
        Vector2 cell(static_cast<float>(i - line * maxPerLine), static_cast<float>(line));
        if (arrangement == Arrangement::Vertical)
            std::swap(cell.x, cell.y);
        children[i]->SetLocalPosition(cell * Vector2(cellWidth, -cellHeight));
    }
    OnRepositionEnded.Raise();
}

void Grid::Add(Ref<Transform> child) {
    child->SetParent(GetTransform());
}

void Grid::Remove(Ref<Transform> child) {
    child->SetParent(nullptr);
}
