/*
 * Sets up the renderer, mesh and material on first use and releases the material at the end.
 */
#include "core/meshes/ProceduralMesh.h"

#include "engine/scene/SceneObject.h"

using namespace engine;

MeshRenderer& ProceduralMesh::OwnRenderer() {
    if (!renderer) {
        renderer = Owner()->GetOrAddComponent<MeshRenderer>();
        // Cloned, so that changes do not reach other users of the material.
        material = renderer->material ? renderer->material->Clone() : Resources::Create<Material>();
        renderer->material = material;
        renderer->mesh = std::make_shared<Mesh>();
    }
    return *renderer;
}

void ProceduralMesh::OnDestroy() {
    Resources::Release(material);
}
