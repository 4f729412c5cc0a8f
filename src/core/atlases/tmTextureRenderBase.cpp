/*
 * Turns atlas and texture identifiers into the material and remapped mesh that an object's
 * renderer draws. Setters store the new source, resolve the collections again where an identifier
 * changed, and mark the render modified, which registers it with the manager. Rebuild, or a
 * request for the shared mesh or material, then does the work that is still marked. The two flags
 * are cleared separately, so the material can be renewed without the mesh.
 */
#include "core/atlases/tmTextureRenderBase.h"

#include "core/atlases/tmTextureCollection.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

#include <fmt/core.h>

using namespace engine;

void tmTextureRenderBase::Describe(Fields<tmTextureRenderBase>& fields) {
    fields.Add("material", &tmTextureRenderBase::material);
    fields.Add("mainTexCollectionGUID", &tmTextureRenderBase::mainTexCollectionGUID);
    fields.Add("mainTextureID", &tmTextureRenderBase::mainTextureID);
    fields.Add("lightmapCollectionGUID", &tmTextureRenderBase::lightmapCollectionGUID);
    fields.Add("lightmapTextureID", &tmTextureRenderBase::lightmapTextureID);
}

void tmTextureRenderBase::OnEnable() {
    ResolveCollections();
    MarkModified();
}

// The collections stay resolved, so texture definitions can still be looked up while the render is
// disabled; OnEnable resolves them anew.
void tmTextureRenderBase::OnDisable() {
    Retain(false);
}

void tmTextureRenderBase::SetMesh(tmManager::SharedMesh source) {
    const bool isChanged = mesh != source;
    mesh = std::move(source);
    if (isChanged)
        MarkModified();
}

void tmTextureRenderBase::SetMaterial(Ref<Material> source) {
    // exchange stores the new material and returns the old one, so setting the same material again
    // ends here.
    if (std::exchange(material, source) == source)
        return;
    MarkModified();
    // The renderer gets its material now, without waiting for a flush; the mesh stays marked for
    // the later Rebuild.
    UpdateMaterial();
}

void tmTextureRenderBase::SetMainTextureName(std::string_view name) {
    if (const auto* definition = mainTexCollection ? mainTexCollection->GetTextureDefenitionByName(name) : nullptr)
        SetMainTextureID(definition->textureGuid);
}

void tmTextureRenderBase::CopyTexturesFrom(const tmTextureRenderBase& other) {
    SetMainTexCollectionGUID(other.mainTexCollectionGUID);
    SetMainTextureID(other.mainTextureID);
    SetLightmapCollectionGUID(other.lightmapCollectionGUID);
    SetLightmapTextureID(other.lightmapTextureID);
    // Comes last because it can build a material at once, and that material depends on the
    // collections set above.
    SetMaterial(other.material);
}

void tmTextureRenderBase::Change(std::string& identifier, std::string value) {
    if (identifier == value)
        return;
    identifier = std::move(value);
    ResolveCollections();
    MarkModified();
}

void tmTextureRenderBase::MarkModified() {
    // The mesh flag also tells that the render is registered, so several changes in a row register
    // it once, until BuildMesh clears the flag.
    if (!isMeshModified)
        tmManager::Instance()->RegisterModifiedRender(this);
    isMeshModified = isMaterialModified = true;
}

// An atlas that it keeps is not unloaded in between: that waits for the end of the frame.
void tmTextureRenderBase::ResolveCollections() {
    // The old collections must be released before the pointers are replaced, or they would go on
    // listing this render. A disabled render still gets its new collections but does not retain
    // them.
    Retain(false);
    mainTexCollection = tmManager::GetMainTexPlatformCollection(mainTexCollectionGUID);
    lightmapCollection = tmManager::GetLightmapPlatformCollection(lightmapCollectionGUID);
    Retain(IsActiveAndEnabled());
}

void tmTextureRenderBase::Retain(bool isRetained) {
    // Both may be the same atlas: the second Add then finds the render listed, and the second
    // Remove erases nothing.
    for (const Collection& collection : {mainTexCollection, lightmapCollection})
        if (collection)
            isRetained ? collection->Add(this) : collection->Remove(this);
}

const tmTextureDefenition* tmTextureRenderBase::MainTextureDefenition() const {
    return mainTexCollection ? mainTexCollection->GetTextureDefenitionByID(mainTextureID) : nullptr;
}

const tmTextureDefenition* tmTextureRenderBase::LightmapTextureDefenition() const {
    return lightmapCollection ? lightmapCollection->GetTextureDefenitionByID(lightmapTextureID) : nullptr;
}

std::string tmTextureRenderBase::MainTextureName() const {
    const tmTextureDefenition* definition = MainTextureDefenition();
    return definition ? definition->textureName : "";
}

tmManager::SharedMesh tmTextureRenderBase::SharedMesh() {
    BuildMesh();
    return sharedMesh;
}

Ref<Material> tmTextureRenderBase::SharedMaterial() {
    UpdateMaterial();
    return sharedMaterial;
}

void tmTextureRenderBase::Rebuild() {
    UpdateMaterial();
    BuildMesh();
}

void tmTextureRenderBase::UpdateMaterial() {
    // The flag is cleared even when there is no source material; the renderer then keeps what it
    // has, and SetMaterial marks the render again.
    if (std::exchange(isMaterialModified, false) && material)
        Owner()->GetOrAddComponent<MeshRenderer>()->material = sharedMaterial = MaterialInstance({});
}

Ref<Material> tmTextureRenderBase::MaterialInstance(std::string_view keySuffix) {
    // Ids 12, 40 and 41 with an empty suffix give "mat 12 40 41 ", so each render with these
    // sources asks the manager for the same entry.
    const std::string key =
        fmt::format("mat {} {} {} {}", material.Id(), mainTexCollection.Id(), lightmapCollection.Id(), keySuffix);
    return tmManager::Instance()->GetSharedMaterial(material, mainTexCollection, lightmapCollection, key);
}

void tmTextureRenderBase::BuildMesh() {
    const tmTextureDefenition* main = MainTextureDefenition();
    // exchange stands first so that the flag is cleared on every path, also for a render that has
    // no main texture or does not remap.
    if (!std::exchange(isMeshModified, false) || !main || !RemapsMesh())
        return;
    MeshRenderer& renderer = *Owner()->GetOrAddComponent<MeshRenderer>();
    // The source is taken before the renderer receives the remapped mesh. Otherwise a later
    // rebuild would start from coordinates that were already moved into the atlas.
    if (!mesh)
        mesh = renderer.mesh;
    if (mesh)
        renderer.mesh = sharedMesh = tmManager::Instance()->MeshInstance(mesh, *main, LightmapTextureDefenition());
}
