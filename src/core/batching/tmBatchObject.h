#pragma once

#include "engine/data/Enum.h"
#include "engine/scene/Component.h"

namespace engine {
class Material;
struct Mesh;
} // namespace engine

class tmBatchedInstance;

// A Dynamic part stays where it was when its batch was last combined; a Skinning part goes on moving by itself.
ENGINE_ENUM(tmBatchingType, None = 0, Dynamic = 1, Static = 4, Skinning = 8);

// Marks the mesh of its object as a part that may be drawn by a batch, when tmSettings has batching on.
class tmBatchObject : public engine::Component {
public:
    static void Describe(engine::Fields<tmBatchObject>& fields);

    void Batch();
    // These two leave a static part alone.
    void Unbatch();
    void Rebuild();
    // Has its batch combined again.
    void MarkMeshModified();
    // Chooses between Dynamic and Static by the size of the mesh.
    void SetUp();

    tmBatchingType BatchingType() const { return batchingType; }
    void SetBatchingType(tmBatchingType type);
    engine::Ref<tmBatchedInstance> BatchInstance() const { return batchInstance; }
    // While a batch draws it, and its own renderer is off.
    bool Batched() const { return batched; }

    const engine::Mesh* GetMesh() const;
    engine::Ref<engine::Material> GetMaterial() const;
    int VertexCount() const;

    // Both count from the next time it is batched.
    engine::Ref<engine::Transform> root; // where its batch lives; by default under the manager
    bool forcedBatching = false;         // its batch is combined on every flush, whatever the budget

protected:
    void OnEnable() override;
    void OnDisable() override { Unbatch(); }

private:
    friend class tmBatchedInstance;

    bool IsMovable() const;
    void SetBatched(bool isBatched);

    tmBatchingType batchingType = tmBatchingType::None;

    engine::Ref<tmBatchedInstance> batchInstance;
    bool batched = false;
};
