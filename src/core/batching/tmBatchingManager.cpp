/*
 * Assigns parts to batches and decides when a batch rebuilds its mesh. BatchObject finds or makes
 * a batch for the part's key, a changed batch registers itself in modifiedBatchInstances, and
 * Flush recombines those that wait, on each Commit within a small budget. StaticBatch takes the
 * same path under a root of its own, but flushes without a practical limit, freezes the results
 * and destroys the source objects.
 */
#include "core/batching/tmBatchingManager.h"

#include "core/CustomDebug.h"
#include "core/atlases/tmManager.h"
#include "core/atlases/tmTextureRender.h"
#include "core/batching/tmBatchObject.h"
#include "core/batching/tmBatchedInstance.h"
#include "core/utility/ArrayExtention.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

#include <fmt/core.h>
#include <limits>

using namespace engine;

namespace {

const char* Spelt(bool value) {
    return value ? "True" : "False";
}

bool IsValid(const tmBatchObject& part) {
    if (!part.BatchInstance() && part.GetMesh() && part.GetMaterial())
        return true;
    // Each True is a reason for the refusal: for the instance it means that there is one already,
    // for the mesh and the material that there is none.
    CustomDebug::LogError(fmt::format("invalid batch object : {}  reason: instance:{}, mesh:{}, material:{}",
                                      part.Name(), Spelt(static_cast<bool>(part.BatchInstance())),
                                      Spelt(!part.GetMesh()), Spelt(!part.GetMaterial())),
                          &part);
    return false;
}

Ref<tmBatchedInstance> CreateBatch(const tmBatchObject& part, Ref<Transform> root, bool isSkinning) {
    const Ref<SceneObject> object = SceneObject::Create(
        fmt::format("Batch_{}_{}_{}", root->Name(), part.GetMaterial()->Name(), Spelt(isSkinning)), root);
    object->SetLayer(part.Owner()->GetLayer());
    const Ref<tmBatchedInstance> batch =
        isSkinning ? object->AddComponent<tmSkinnedBatchedInstance>() : object->AddComponent<tmBatchedInstance>();
    // The first part sets the layer, sorting and textures of the batch. The key holds none of
    // these, so parts that join later are drawn with them too.
    const MeshRenderer& model = *part.GetComponent<MeshRenderer>();
    batch->GetRenderer().material = model.material;
    batch->GetRenderer().sortingLayer = model.sortingLayer;
    batch->GetRenderer().sortingOrder = model.sortingOrder;
    if (const Ref<tmTextureRenderBase> render = part.GetComponent<tmTextureRenderBase>())
        object->AddComponent<tmBatchRender>()->CopyTexturesFrom(*render);
    return batch;
}

} // namespace

tmBatchingManager::Batch tmBatchingManager::BatchObject(Ref<tmBatchObject> part, Ref<Transform> root) {
    if (!IsValid(*part))
        return nullptr;
    const Ref<Transform> home = root ? root : GetTransform();
    const bool isSkinning = part->BatchingType() == tmBatchingType::Skinning;
    std::vector<Batch>& batches = batchTable[{home.Id(), part->GetMaterial().Id(), isSkinning}];
    // Batches that are gone or going leave the table only here, when their key is next used.
    std::erase_if(batches, [](Batch batch) { return !batch || batch->IsBeingDestroyed(); });
    for (const Batch& batch : batches)
        if (batch->TryAdd(part))
            return batch;
    const Batch batch = batches.emplace_back(CreateBatch(*part, home, isSkinning));
    batch->shouldMove = !root;
    // Added without the check in TryAdd, so a part that reaches the vertex limit alone still gets
    // a batch.
    batch->Add(part);
    return batch;
}

void tmBatchingManager::RegisterModifiedBatchedInstance(Batch batch) {
    if (!ArrayExtention::ArrayContains(modifiedBatchInstances, batch))
        modifiedBatchInstances.push_back(batch);
}

void tmBatchingManager::Flush(int vertexLimit) {
    int spent = 0;
    for (const Batch& batch : modifiedBatchInstances) {
        // The budget is checked before a batch is combined, so the last one may overshoot it. With
        // a limit of 1 and unforced batches of 0, 300 and 200 vertices, the first two are combined
        // and the third waits.
        if (!batch || (spent >= vertexLimit && !batch->ForcedBatching()))
            continue;
        batch->Recombine();
        spent += batch->ForcedBatching() ? 0 : batch->VertexCount();
    }
    // Batches that were passed over are still modified, so they stay in line for the next flush.
    std::erase_if(modifiedBatchInstances, [](Batch batch) { return !batch || !batch->Modified(); });
}

void tmBatchingManager::StaticBatch(Ref<SceneObject> root) {
    if (const Ref<tmManager> atlases = tmManager::InstanceIfExist())
        atlases->Flush(root->GetComponentsInChildren<tmIRebuildable>());
    std::vector<Ref<tmBatchObject>> parts = root->GetComponentsInChildren<tmBatchObject>();
    std::erase_if(parts, [&](Ref<tmBatchObject> part) {
        return part->BatchingType() != tmBatchingType::Static || part->BatchInstance();
    });
    // Under a root of their own, so that no moving part is frozen with them.
    const Ref<Transform> home = SceneObject::Create(root->Name() + "_Static", root->GetTransform())->GetTransform();
    // A refused part leaves the list as well, and so is spared when the source objects are
    // destroyed below.
    std::erase_if(parts, [&](Ref<tmBatchObject> part) { return !BatchObject(part, home); });
    // Combines every waiting batch, not just those under the new root. It has to come before
    // Freeze, which keeps the mesh as it stands.
    Flush(std::numeric_limits<int>::max());
    for (const Batch& batch : home->GetComponentsInChildren<tmBatchedInstance>())
        batch->Freeze();
    // The frozen meshes hold their own copies of the vertices, so the whole source objects can go,
    // not just their batching components.
    for (const Ref<tmBatchObject>& part : parts)
        Destroy(part->Owner());
}

void tmBatchingManager::Unbatch(Ref<SceneObject> root) {
    // The emptied batches stay in the table and can take parts again.
    for (const Batch& batch : root->GetComponentsInChildren<tmBatchedInstance>())
        batch->Clear();
}
