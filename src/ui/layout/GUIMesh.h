#pragma once

#include "ui/layout/ILayoutCellHandler.h"
#include "ui/sizing/MeshSizeSetter.h"

// Scales any renderer, a skeleton for one, to a layout cell.
class GUIMesh : public engine::Component, public ILayoutCellHandler {
public:
    static void Describe(engine::Fields<GUIMesh>& fields);

    engine::Vector3 CachedMeshDimensions() { return cachedMeshDimensions.Get(meshRenderer, GetTransform()); }
    void RepositionForCell(const LayoutCellInfo& info) override;

private:
    engine::Ref<engine::Renderer> meshRenderer; // by default the object's own
    bool isUniformScale = true;

    MeshDimensions cachedMeshDimensions;
};
