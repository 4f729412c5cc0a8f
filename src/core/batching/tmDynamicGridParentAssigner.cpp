/*
 * Makes one child of the grid root per cell and batches each part below this object under the cell
 * it stands in, as a Dynamic part.
 */
#include "core/batching/tmDynamicGridParentAssigner.h"

#include "core/batching/tmBatchObject.h"
#include "core/utility/CommonUtility.h"
#include "engine/math/Scalar.h"

#include <fmt/core.h>

using namespace engine;

namespace {

int CellAlong(float offsetFromCenter, float length, int cells) {
    // Maps the offset to a share of the length, then to a cell. With length 10 and 4 cells, offset
    // 1 gives 2.4 and so cell 2; offset 5 gives 4, clamped to 3. Parts outside the area thus fall
    // into the edge cells.
    return ClampInt(TruncateToInt((offsetFromCenter / length + 0.5f) * static_cast<float>(cells)), 0, cells - 1);
}

} // namespace

void tmDynamicGridParentAssigner::Describe(Fields<tmDynamicGridParentAssigner>& fields) {
    using Self = tmDynamicGridParentAssigner;
    fields.Add("extentsMarker", &Self::extentsMarker).Required();
    fields.Add("gridRoot", &Self::gridRoot).Required();
    fields.Add("xCols", &Self::xCols);
    fields.Add("yCols", &Self::yCols);
}

void tmDynamicGridParentAssigner::RebuildCells() {
    CommonUtility::DestroyAllChildrens(gridRoot);
    std::vector<Ref<Transform>> cells;
    for (int row = 0; row < yCols; ++row)
        for (int column = 0; column < xCols; ++column)
            cells.push_back(
                SceneObject::Create(fmt::format("Batch_cell_{0}:{1}", column, row), gridRoot)->GetTransform());

    const Vector3 area = extentsMarker->LocalScale();
    for (const Ref<tmBatchObject>& part : GetComponentsInChildren<tmBatchObject>()) {
        const Vector3 offset = part->GetTransform()->Position() - extentsMarker->Position();
        // Passing through None makes the second call a real change; a part that was already
        // Dynamic would otherwise return early and miss its new root.
        part->SetBatchingType(tmBatchingType::None);
        part->root = cells.at(CellAlong(offset.z, area.z, yCols) * xCols + CellAlong(offset.x, area.x, xCols));
        part->SetBatchingType(tmBatchingType::Dynamic);
    }
}
