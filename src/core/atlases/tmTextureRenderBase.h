#pragma once

#include "core/atlases/tmManager.h"

// Draws a mesh with its texture, and its lightmap, taken from atlases. It keeps them loaded while it is enabled.
// Changes are gathered until the manager's next flush.
class tmTextureRenderBase : public engine::Component, public tmIRebuildable {
public:
    using Collection = tmManager::Collection;

    static void Describe(engine::Fields<tmTextureRenderBase>& fields);

    // The sources. Without a mesh of its own it takes that of its object's renderer.
    void SetMesh(tmManager::SharedMesh source);
    void SetMaterial(engine::Ref<engine::Material> source);

    void SetMainTexCollectionGUID(std::string guid) { Change(mainTexCollectionGUID, std::move(guid)); }
    void SetLightmapCollectionGUID(std::string guid) { Change(lightmapCollectionGUID, std::move(guid)); }
    void SetMainTextureID(std::string id) { Change(mainTextureID, std::move(id)); }
    void SetLightmapTextureID(std::string id) { Change(lightmapTextureID, std::move(id)); }
    // Ignored for a name that the main collection lacks.
    void SetMainTextureName(std::string_view name);
    void CopyTexturesFrom(const tmTextureRenderBase& other);

    // None where an identifier is empty or unknown.
    Collection MainTexCollection() const { return mainTexCollection; }
    Collection LightmapCollection() const { return lightmapCollection; }
    const tmTextureDefenition* MainTextureDefenition() const;
    const tmTextureDefenition* LightmapTextureDefenition() const;
    std::string MainTextureName() const;

    // What is drawn, brought up to date first.
    tmManager::SharedMesh SharedMesh();
    engine::Ref<engine::Material> SharedMaterial();

    void Rebuild() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual bool RemapsMesh() const { return true; }
    // Renders share a material when they agree in its source, their collections and the key's suffix.
    virtual engine::Ref<engine::Material> MaterialInstance(std::string_view keySuffix);

private:
    void Change(std::string& identifier, std::string value);
    void MarkModified();
    void ResolveCollections();
    void Retain(bool isRetained);
    void UpdateMaterial();
    void BuildMesh();

    engine::Ref<engine::Material> material;
    std::string mainTexCollectionGUID;
    std::string mainTextureID;
    std::string lightmapCollectionGUID;
    std::string lightmapTextureID;

    tmManager::SharedMesh mesh;
    tmManager::SharedMesh sharedMesh;
    engine::Ref<engine::Material> sharedMaterial;
    Collection mainTexCollection;
    Collection lightmapCollection;
    bool isMeshModified = false;
    bool isMaterialModified = false;
};
