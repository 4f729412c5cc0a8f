/*
 * Decides whether the mesh of its object joins a batch, and switches its own renderer to match.
 * Enabling it or changing its type leads through Batch to the manager, which puts it into a
 * tmBatchedInstance; disabling it leads out again through Unbatch. The instance sets batchInstance
 * on joining, but calls SetBatched only when it recombines, so the part draws itself until then.
 */
#include "core/batching/tmBatchObject.h"

#include "core/atlases/tmSettings.h"
#include "core/atlases/tmTextureRenderBase.h"
#include "core/batching/tmBatchedInstance.h"
#include "core/batching/tmBatchingManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void tmBatchObject::Describe(Fields<tmBatchObject>& fields) {
    fields.Add("batchingType", &tmBatchObject::batchingType);
    fields.Add("root", &tmBatchObject::root);
    fields.Add("forcedBatching", &tmBatchObject::forcedBatching);
}

void tmBatchObject::OnEnable() {
    if (!GetComponent<tmTextureRenderBase>()) // which batches its object when it has built the mesh
        Rebuild();
}

bool tmBatchObject::IsMovable() const {
    return batchingType == tmBatchingType::Dynamic || batchingType == tmBatchingType::Skinning;
}

void tmBatchObject::Batch() {
    if (IsActiveAndEnabled() && batchingType != tmBatchingType::None && tmSettings::Instance()->batching)
        tmBatchingManager::Instance()->BatchObject(this, root);
}

void tmBatchObject::Unbatch() {
    if (IsMovable() && batchInstance)
        batchInstance->Remove(this);
}

void tmBatchObject::Rebuild() {
    if (!IsMovable())
        return;
    // Leaving comes first because the manager refuses a part that still has an instance. The part
    // may land in another batch if its root or material has changed.
    Unbatch();
    Batch();
}

void tmBatchObject::MarkMeshModified() {
    if (batchInstance)
        batchInstance->MarkModified();
}

void tmBatchObject::SetUp() {
    // The comparison is strict: 1023 vertices make a Dynamic part, 1024 a Static one. Without a
    // mesh the type stays as it is.
    if (GetMesh())
        SetBatchingType(VertexCount() < tmBatchingManager::DYNAMIC_BATCHING_LIMIT ? tmBatchingType::Dynamic
                                                                                  : tmBatchingType::Static);
}

void tmBatchObject::SetBatchingType(tmBatchingType type) {
    if (type == batchingType)
        return;
    // Unbatch judges by the old type and Batch by the new one, so the assignment has to stand
    // between them.
    Unbatch();
    batchingType = type;
    Batch();
}

void tmBatchObject::SetBatched(bool isBatched) {
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    if (std::exchange(batched, isBatched) != isBatched && renderer)
        renderer->SetEnabled(!isBatched);
}

const Mesh* tmBatchObject::GetMesh() const {
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    return renderer ? renderer->mesh.get() : nullptr;
}

Ref<Material> tmBatchObject::GetMaterial() const {
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    return renderer ? renderer->material : Ref<Material>();
}

int tmBatchObject::VertexCount() const {
    const Mesh* mesh = GetMesh();
    return mesh ? static_cast<int>(mesh->vertices.size()) : 0;
}
