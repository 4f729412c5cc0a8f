/*
 * Keeps a generated mesh, its material and its batching in step with a component's state. A change
 * marks the mesh stale and requests a commit; Commit, or an accessor that needs the mesh sooner,
 * then runs Rebuild. That has the subclass fill the mesh, snaps the vertices if allowed, and sets
 * the material before telling the batch object.
 */
#include "ui/sprites/spxBaseMesh.h"

#include "core/batching/tmBatchObject.h"
#include "engine/base/WorldLocal.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

using namespace engine;

namespace {

WorldLocal<bool> isRoundShiftAllowed;

Vector3 FloorVector(Vector3 vector) {
    return {std::floor(vector.x), std::floor(vector.y), vector.z};
}

// How far a transform is from whole pixels.
Vector3 RoundShift(Ref<Transform> transform) {
    // Adds up the fractions of the local positions up to the root: 10.25 under a parent at 3.5
    // gives 0.75. Scale and rotation of the parents play no part.
    Vector3 shift;
    for (; transform; transform = transform->Parent())
        shift += transform->LocalPosition() - FloorVector(transform->LocalPosition());
    return shift;
}

} // namespace

void spxBaseMesh::Describe(Fields<spxBaseMesh>& fields) {
    fields.Add("sortingLayer", &spxBaseMesh::sortingLayer);
    fields.Add("sortingOrder", &spxBaseMesh::renderLayer);
    fields.Add("isRoundShiftDisabled", &spxBaseMesh::isRoundShiftDisabled);
}

void spxBaseMesh::SetGlobalDisableRoundShift(bool isDisabled) {
    *isRoundShiftAllowed = !isDisabled;
}

bool spxBaseMesh::IsRoundShiftEnabled() const {
    return !isRoundShiftDisabled && *isRoundShiftAllowed;
}

// Taking off the shift cancels the fraction of the transform's position. With a shift of 0.75, a
// vertex at 2.6 becomes 1.25, which on an object at 13.75 lands on 15.
Vector3 spxBaseMesh::SnapVertex(Vector3 vertex) const {
    return FloorVector(vertex) - totalShift;
}

void spxBaseMesh::Awake() {
    EnsureRenderer();
    Invalidate();
}

// Sums the shift again only when the transform's version has moved on. Change then skips the
// rebuild if the fraction is the same, as after a move from 10.25 to 12.25.
void spxBaseMesh::Update() {
    if (IsRoundShiftEnabled() && std::exchange(shiftVersion, GetTransform()->Version()) != GetTransform()->Version())
        Change(totalShift, RoundShift(GetTransform()));
}

void spxBaseMesh::Commit() {
    if (isStale)
        Rebuild();
}

void spxBaseMesh::OnDestroy() {
    if (renderer)
        renderer->mesh.reset();
}

// Before waking it just sets the mark; Awake calls it again to request the commit.
void spxBaseMesh::Invalidate() {
    isStale = true;
    if (HasAwoken())
        RequestCommit();
}

void spxBaseMesh::EnsureRenderer() {
    if (renderer)
        return;
    renderer = GetComponent<MeshRenderer>();
    if (!renderer) { // the copy of a live object comes with one, sorted already
        renderer = Owner()->AddComponent<MeshRenderer>();
        renderer->sortingLayer = sortingLayer;
        renderer->sortingOrder = renderLayer;
    }
    // A renderer found on the object gets a new mesh too, so building does not write into the one
    // it came with.
    renderer->mesh = std::make_shared<Mesh>();
}

Ref<MeshRenderer> spxBaseMesh::CachedRenderer() {
    if (isStale)
        Rebuild();
    return renderer;
}

void spxBaseMesh::Rebuild() {
    EnsureRenderer();
    // Cleared before the work, because SetCurrentMaterial goes through CachedRenderer, which would
    // start another build while the mark is set.
    isStale = false;
    Mesh& mesh = *renderer->mesh;
    mesh.Clear();
    Build(mesh);
    if (IsRoundShiftEnabled())
        for (Vector3& vertex : mesh.vertices)
            vertex = SnapVertex(vertex);
    // Follows the snapping, which moves the vertices.
    mesh.RecalculateBounds();

    // Compares with the last wanted material, not the renderer's, so one set from outside survives
    // rebuilds until the wanted one changes.
    if (const Ref<Material> wanted = WantedMaterial(); std::exchange(builtMaterial, wanted) != wanted)
        SetCurrentMaterial(wanted);
    MarkMeshModified();
}

void spxBaseMesh::SetCurrentMaterial(Ref<Material> material) {
    // CachedRenderer finishes a pending build first; otherwise that build could later replace the
    // material given here.
    if (std::exchange(CachedRenderer()->material, material) != material)
        MarkMaterialModified();
}

int spxBaseMesh::SortingOrder() const {
    return renderer ? renderer->sortingOrder : renderLayer;
}

void spxBaseMesh::SetSortingOrder(int order) {
    renderLayer = order;
    // Looks the renderer up instead of using the field, which is empty until EnsureRenderer has
    // run.
    if (const Ref<MeshRenderer> existing = GetComponent<MeshRenderer>())
        existing->sortingOrder = order;
}

void spxBaseMesh::SetSortingLayer(SortingLayer layer) {
    sortingLayer = layer;
    if (const Ref<MeshRenderer> existing = GetComponent<MeshRenderer>())
        existing->sortingLayer = layer;
}

Ref<tmBatchObject> spxBaseMesh::BatchObject() {
    // The outer optional records that the search was made, so finding nothing is remembered as
    // well. The batch object has to be present before the first call.
    if (!batchObject) {
        batchObject = GetComponent<tmBatchObject>();
        if (*batchObject)
            (*batchObject)->forcedBatching = true;
    }
    return *batchObject;
}

// A mesh is batched exactly while it has a material. True when that has just changed.
bool spxBaseMesh::SwitchBatching() {
    const bool isActive = BatchObject()->BatchingType() != tmBatchingType::None;
    if (isActive == static_cast<bool>(renderer->material))
        return false;
    BatchObject()->SetBatchingType(isActive ? tmBatchingType::None : tmBatchingType::Skinning);
    return true;
}

void spxBaseMesh::MarkMeshModified() {
    // A switch of batching type takes the place of the notice. The null test must come first, as
    // SwitchBatching uses the batch object unchecked.
    if (BatchObject() && !SwitchBatching())
        BatchObject()->MarkMeshModified();
}

void spxBaseMesh::MarkMaterialModified() {
    if (BatchObject() && !SwitchBatching())
        BatchObject()->Rebuild();
}
