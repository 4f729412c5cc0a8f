#pragma once

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

class tmBatchObject;

// A component that builds a mesh and shows it through a MeshRenderer, which it adds to its object by itself.
// Changes are gathered and built once, just before drawing.
class spxBaseMesh : public engine::Component {
public:
    static void Describe(engine::Fields<spxBaseMesh>& fields);

    // Vertices are moved onto whole pixels only when neither this nor the mesh's own switch disables it.
    static void SetGlobalDisableRoundShift(bool isDisabled);

    // These bring the mesh up to date first, and so are not for templates.
    engine::Ref<engine::MeshRenderer> CachedRenderer();
    const engine::Mesh& GetMesh() { return *CachedRenderer()->mesh; }
    engine::Bounds MeshBounds() { return GetMesh().bounds; }
    engine::Ref<engine::Material> CurrentMaterial() { return CachedRenderer()->material; }
    // Lasts until the picture or font calls for another.
    void SetCurrentMaterial(engine::Ref<engine::Material> material);

    int SortingOrder() const;
    void SetSortingOrder(int order);
    void SetSortingLayer(engine::SortingLayer layer);

    // Builds now.
    virtual void ForceBuild() { Rebuild(); }
    engine::Vector3 TotalShift() const { return totalShift; }

protected:
    void Awake() override;
    void Update() override;
    void Commit() override;
    void OnDestroy() override;

    // Fills an empty mesh.
    virtual void Build(engine::Mesh& mesh) = 0;
    virtual engine::Ref<engine::Material> WantedMaterial() = 0;
    // Asks for a Build before the next drawing.
    void Invalidate();
    // Stores a value, and invalidates if it is a new one.
    template <class T>
    bool Change(T& field, const T& value) {
        if (field == value)
            return false;
        field = value;
        Invalidate();
        return true;
    }

    bool IsRoundShiftEnabled() const;
    virtual engine::Vector3 SnapVertex(engine::Vector3 vertex) const;

private:
    void EnsureRenderer();
    void Rebuild();
    void MarkMeshModified();
    void MarkMaterialModified();
    bool SwitchBatching();
    engine::Ref<tmBatchObject> BatchObject();

    engine::SortingLayer sortingLayer;
    int renderLayer = 0;
    bool isRoundShiftDisabled = true;

    engine::Ref<engine::MeshRenderer> renderer;
    engine::Ref<engine::Material> builtMaterial;
    std::optional<engine::Ref<tmBatchObject>> batchObject;
    engine::Vector3 totalShift;
    std::uint32_t shiftVersion = 0; // of the transform, when the shift was last summed
    bool isStale = true;
};
