/*
 * Holds the member parts and builds one mesh from them in the space of its own object. Membership
 * changes at once, but the mesh waits: a change registers the batch with the manager, whose flush
 * calls Recombine, which sorts the parts, switches their renderers off and calls Combine. The mesh
 * is shared with the MeshRenderer, so Combine refills it in place.
 */
#include "core/batching/tmBatchedInstance.h"

#include "core/batching/tmBatchObject.h"
#include "core/batching/tmBatchingManager.h"
#include "core/utility/ArrayExtention.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

// A part without the attribute gets default values.
template <class T>
void AppendAttribute(std::vector<T>& to, const std::vector<T>& from, std::size_t vertexCount) {
    to.insert(to.end(), from.begin(), from.end());
    // The count is the total so far, which keeps the arrays aligned: after 4 vertices with colors
    // and 3 without, colors grow from 4 to 7.
    to.resize(vertexCount);
}

void Append(Mesh& to, const Mesh& from, const Matrix& placement) {
    // Indices go before vertices, while the vertex count is still that of the earlier parts: with
    // 4 vertices present, index 2 becomes 6.
    for (const std::uint16_t index : from.triangles)
        to.triangles.push_back(static_cast<std::uint16_t>(to.vertices.size() + index));
    for (const Vector3 vertex : from.vertices)
        to.vertices.push_back(placement.TransformPoint(vertex));
    AppendAttribute(to.uv, from.uv, to.vertices.size());
    AppendAttribute(to.uv2, from.uv2, to.vertices.size());
    AppendAttribute(to.colors, from.colors, to.vertices.size());
}

} // namespace

void tmBatchedInstance::Awake() {
    Owner()->GetOrAddComponent<MeshRenderer>()->mesh = mesh = std::make_shared<Mesh>();
}

void tmBatchedInstance::OnDestroy() {
    Clear();
    OnDestroyEvent.Raise();
}

MeshRenderer& tmBatchedInstance::GetRenderer() const {
    return *GetComponent<MeshRenderer>();
}

int tmBatchedInstance::VertexCount() const {
    int count = 0;
    for (const Part& part : parts)
        count += part ? part->VertexCount() : 0;
    return count;
}

bool tmBatchedInstance::ForcedBatching() const {
    return std::ranges::any_of(parts, [](Part part) { return part && part->forcedBatching; });
}

bool tmBatchedInstance::CanAdd(Part part) const {
    return VertexCount() + part->VertexCount() < tmBatchingManager::VERTEX_LIMIT;
}

void tmBatchedInstance::Add(Part part) {
    if (!part->GetMesh() || ArrayExtention::ArrayContains(parts, part))
        return;
    part->batchInstance = this;
    parts.push_back(part);
    MarkOrderDirty();
}

bool tmBatchedInstance::TryAdd(Part part) {
    const bool fits = CanAdd(part);
    if (fits)
        Add(part);
    return fits;
}

void tmBatchedInstance::Remove(Part part) {
    // A null entry is dropped from the list but has no state to reset; Clear relies on this to get
    // past it.
    if (std::erase(parts, part) == 0 || !part)
        return;
    std::erase(batchedParts, part);
    part->SetBatched(false);
    part->batchInstance = nullptr;
    MarkModified();
}

void tmBatchedInstance::Clear() {
    while (!parts.empty())
        Remove(parts.back());
    batchedParts.clear();
    mesh->Clear();
}

void tmBatchedInstance::MarkModified() {
    const Ref<tmBatchingManager> manager = tmBatchingManager::InstanceIfExist();
    if (!std::exchange(modified, true) && manager)
        manager->RegisterModifiedBatchedInstance(this);
}

void tmBatchedInstance::MarkOrderDirty() {
    orderDirty = true;
    MarkModified();
}

void tmBatchedInstance::Recombine() {
    std::erase_if(parts, [](Part part) { return !part; });
    // Sorting happens only on request, so a part that changes its depth needs MarkOrderDirty.
    // Parts of equal depth keep their order.
    if (std::exchange(orderDirty, false))
        std::ranges::stable_sort(parts, std::greater(), [](Part part) { return part->GetTransform()->Position().z; });
    batchedParts = parts;
    std::erase_if(batchedParts, [](Part part) { return part->VertexCount() == 0; });
    for (const Part& part : batchedParts)
        part->SetBatched(true);
    // Drops the shift that UpdatePosition has built up. It must precede Combine, which places
    // vertices relative to where the batch stands.
    GetTransform()->SetPosition({});
    Combine();
    modified = false;
}

void tmBatchedInstance::Combine() {
    const Matrix toBatch = GetTransform()->LocalToWorld().Inverse();
    mesh->Clear();
    // A skinned batch comes here without a new Recombine, so a part may have been destroyed or
    // lost its mesh since it was taken.
    for (const Part& part : batchedParts)
        if (part && part->GetMesh())
            Append(*mesh, *part->GetMesh(), toBatch * part->GetTransform()->LocalToWorld());
    mesh->RecalculateBounds();
    GetRenderer().SetEnabled(!mesh->vertices.empty());
}

void tmBatchedInstance::Freeze() {
    // Destruction runs Clear, which empties the mesh held here. Swapping in a new one first leaves
    // the combined mesh to the renderer.
    mesh = std::make_shared<Mesh>();
    Destroy(this);
}

void tmBatchedInstance::UpdatePosition(float delta) {
    if (shouldMove)
        GetTransform()->SetPosition(GetTransform()->Position() - Vector3(0, 0, delta));
}
