#pragma once

#include "engine/render/MeshRenderer.h"

class tmBatchObject;

// Draws the meshes of its parts as one. Changes wait for the manager's next flush.
class tmBatchedInstance : public engine::Component {
public:
    using Part = engine::Ref<tmBatchObject>;

    static inline engine::Event<engine::Ref<tmBatchedInstance>> OnActivated;
    static inline engine::Event<engine::Ref<tmBatchedInstance>> OnDisabled;
    engine::Event<> OnDestroyEvent;

    bool CanAdd(Part part) const;
    // Ignores a member, and a part without a mesh.
    void Add(Part part);
    bool TryAdd(Part part);
    // Its own renderer comes back.
    void Remove(Part part);
    void Clear();

    bool Modified() const { return modified; }
    void MarkModified();
    // Has the parts sorted again, far to near.
    void MarkOrderDirty();
    void Recombine();
    // Leaves the combined mesh on its object for good, and destroys this component.
    void Freeze();

    int VertexCount() const;
    bool ForcedBatching() const;
    engine::MeshRenderer& GetRenderer() const;

    // Brings a batch that was given no root nearer by so much.
    void UpdatePosition(float delta);
    bool shouldMove = false;

protected:
    void Awake() override;
    void OnEnable() override { OnActivated.Raise(this); }
    void OnDisable() override { OnDisabled.Raise(this); }
    void OnDestroy() override;

    // Fills the mesh from the combined parts, where they now stand.
    void Combine();

private:
    std::vector<Part> parts;
    std::vector<Part> batchedParts; // those that the last recombination took
    std::shared_ptr<engine::Mesh> mesh;
    bool modified = false;
    bool orderDirty = false;
};

// A batch whose parts go on moving: each is a bone that carries its own vertices.
class tmSkinnedBatchedInstance : public tmBatchedInstance {
protected:
    void LateUpdate() override { RequestCommit(); }
    void Commit() override { Combine(); }
};
