/*
 * Connects a texture render to the batching of its object, and points a particle render's material
 * at its part of the atlas. A rebuild brings the material and mesh up to date before the batch
 * part uses them, and disabling unbatches before the atlases are released.
 */
#include "core/atlases/tmTextureRender.h"

#include "core/atlases/tmTextureCollection.h"
#include "core/batching/tmBatchObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

#include <fmt/core.h>

using namespace engine;

Ref<tmBatchObject> tmTextureRender::BatchObject() const {
    return Owner()->GetOrAddComponent<tmBatchObject>();
}

void tmTextureRender::Rebuild() {
    tmTextureRenderBase::Rebuild();
    if (IsActiveAndEnabled())
        BatchObject()->Rebuild();
}

void tmTextureRender::OnDisable() {
    // Looked up without adding one: a render that has no batch part has nothing to undo.
    if (const Ref<tmBatchObject> part = GetComponent<tmBatchObject>())
        part->Unbatch();
    tmTextureRenderBase::OnDisable();
}

void tmParticleSystemRender::Describe(Fields<tmParticleSystemRender>& fields) {
    fields.Base<tmTextureRenderBase>();
    fields.Add("useRenderQueue", &tmParticleSystemRender::useRenderQueue);
    fields.Add("renderQueue", &tmParticleSystemRender::renderQueue);
}

Ref<Material> tmParticleSystemRender::MaterialInstance(std::string_view keySuffix) {
    const Rect area = MainTextureDefenition() ? MainTextureDefenition()->Area() : Rect{};
    // The area belongs in the key because offset and scale are written into a shared material;
    // with equal keys, two textures of one atlas would overwrite each other's values.
    const Ref<Material> copy = tmTextureRenderBase::MaterialInstance(
        fmt::format("{} {} {} {} {}", keySuffix, area.x, area.y, area.width, area.height));
    copy->textureOffset = area.Min();
    copy->textureScale = area.Size();
    // This goes to the renderer, not the material, so the key need not contain it.
    if (useRenderQueue)
        Owner()->GetOrAddComponent<MeshRenderer>()->sortingOrder = renderQueue;
    return copy;
}
