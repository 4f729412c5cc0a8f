/*
 * Fits a mesh to its layout cell: position comes from the cell's anchor, scale from cell size over
 * cached mesh size.
 */
#include "ui/layout/GUIMesh.h"

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void GUIMesh::Describe(Fields<GUIMesh>& fields) {
    fields.Add("meshRenderer", &GUIMesh::meshRenderer);
    fields.Add("isUniformScale", &GUIMesh::isUniformScale);
}

void GUIMesh::RepositionForCell(const LayoutCellInfo& info) {
    const Vector3 size = CachedMeshDimensions();
    // Both are divisors below; a mesh without width or height keeps its position and scale.
    if (size.x == 0 || size.y == 0)
        return;
    Transform& transform = *GetTransform();
    transform.SetLocalPosition(info.Anchored(transform.LocalPosition()));
    const Vector3 scale(info.cellRect.width / size.x, info.cellRect.height / size.y, transform.LocalScale().z);
    // A 200 by 100 cell and a 50 by 50 mesh give 4 and 2; uniform scaling takes 2 for all three
    // axes, z included.
    transform.SetLocalScale(isUniformScale ? Vector3::One() * std::min(scale.x, scale.y) : scale);
}
