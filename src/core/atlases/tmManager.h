#pragma once

#include "core/atlases/tmUtility.h"
#include "core/singletons/SingletonComponent.h"

namespace engine {
class Material;
struct Mesh;
class Texture;
} // namespace engine

struct tmTextureDefenition;
class tmTextureCollectionPlatform;

class tmIRebuildable {
public:
    virtual void Rebuild() = 0;

protected:
    ~tmIRebuildable() = default;
};

// Finds the atlases of the running platform, shares materials and meshes among texture renders, and rebuilds the
// renders that have changed once a frame.
class tmManager : public SingletonComponent<tmManager> {
public:
    using Collection = engine::Ref<tmTextureCollectionPlatform>;
    using SharedMesh = std::shared_ptr<engine::Mesh>;

    static constexpr const char* STREAMING_DIRECTORY = "tmAtlases";

    void RegisterModifiedRender(engine::Ref<tmIRebuildable> render) { modifiedRenders.push_back(render); }
    // Flushes a copy, since each rebuilt render leaves the list.
    void Flush() { Flush(std::vector(modifiedRenders)); }
    void Flush(const std::vector<engine::Ref<tmIRebuildable>>& renders);

    // The one copy of the source under that key, which shows the atlases whenever they are loaded.
    engine::Ref<engine::Material> GetSharedMaterial(engine::Ref<engine::Material> source, Collection main,
                                                    Collection lightmap, const std::string& hashKey);
    void TextureLoadedForCollection(Collection collection);
    void TextureWillUnloadForCollection(Collection collection) { ShowAtlas(collection, nullptr); }

    // The source mesh for those textures. It is changed in place, unless it is among keepImMemoryMeshes.
    SharedMesh MeshInstance(const SharedMesh& source, const tmTextureDefenition& main,
                            const tmTextureDefenition* lightmap);
    // Only when the settings have rebuildMesh on.
    static void RemapUV(engine::Mesh& mesh, const tmTextureDefenition& main, const tmTextureDefenition* lightmap);

    static Collection GetPlatformCollection(std::string_view collectionGuid, const tmPlatform& platform);
    // That platform's, or else the first there is.
    static Collection GetPlatformCollectionWithFallback(std::string_view collectionGuid, const tmPlatform& platform);
    static Collection GetMainTexPlatformCollection(std::string_view collectionGuid);
    static Collection GetLightmapPlatformCollection(std::string_view collectionGuid);
    static void PreloadAtlases(const tmUtility::Links& links);

    void Clear() { meshMap.clear(); }
    void ClearMaterials() { materialMap.clear(); }

    std::vector<SharedMesh> keepImMemoryMeshes;

protected:
    void Awake() override;
    void LateUpdate() override { Flush(); }

private:
    struct MaterialCopy {
        engine::Ref<engine::Material> material;
        Collection main;
        Collection lightmap;
    };

    struct RemappedMesh {
        std::weak_ptr<engine::Mesh> source;
        std::weak_ptr<engine::Mesh> result;
        std::string textureGuids;
        std::string textureNames;
    };

    void ShowAtlas(Collection collection, engine::Ref<engine::Texture> atlas);

    std::vector<engine::Ref<tmIRebuildable>> modifiedRenders;
    std::map<std::string, engine::Ref<engine::Material>> materialMap;
    std::vector<MaterialCopy> materialCopies;
    std::vector<RemappedMesh> meshMap;
};
