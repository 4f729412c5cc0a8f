/*
 * Puts a mesh into the world through its object's transform: without a mesh the bounds start out
 * empty, and without a mesh or a material nothing is drawn.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"

namespace engine {

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Base<Renderer>();
    fields.Add("material", &MeshRenderer::material);
}

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->bounds : Bounds{}).Transformed(GetTransform()->LocalToWorld());
}

void MeshRenderer::Draw(DrawList& list) const {
    if (mesh && material)
        list.AddMesh(*material, *mesh, GetTransform()->LocalToWorld());
}

} // namespace engine
