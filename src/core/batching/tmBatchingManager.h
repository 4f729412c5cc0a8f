#pragma once

#include "core/singletons/SingletonComponent.h"

class tmBatchedInstance;
class tmBatchObject;

// Groups parts into batches by root, material and kind, and combines the batches that have changed: one a frame, and
// all that are forced.
class tmBatchingManager : public SingletonComponent<tmBatchingManager> {
public:
    using Batch = engine::Ref<tmBatchedInstance>;

    static constexpr int DYNAMIC_BATCHING_LIMIT = 1024;
    static constexpr int VERTEX_LIMIT = 65535;
    static constexpr int VERTEX_PER_FRAME_LIMIT = 1;

    // None, with an error logged, for a part that has a batch already, or lacks a mesh or a material.
    Batch BatchObject(engine::Ref<tmBatchObject> part, engine::Ref<engine::Transform> root = {});
    void RegisterModifiedBatchedInstance(Batch batch);
    // Combines waiting batches until so many vertices are done. Forced ones are all done, and do not count.
    void Flush(int vertexLimit);

    // Replaces the static parts below the root by combined meshes, for good.
    void StaticBatch(engine::Ref<engine::SceneObject> root);
    void Unbatch(engine::Ref<engine::SceneObject> root);

protected:
    void LateUpdate() override { RequestCommit(); }
    void Commit() override { Flush(VERTEX_PER_FRAME_LIMIT); }

private:
    using Key = std::tuple<std::uint64_t, std::uint64_t, bool>; // root, material, skinning

    std::map<Key, std::vector<Batch>> batchTable;
    std::vector<Batch> modifiedBatchInstances;
};
