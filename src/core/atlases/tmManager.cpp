/*
 * Keeps texture renders in step with their atlases. Materials are copied once per key and
 * remembered with their collections, so that loading or unloading an atlas can update each copy.
 * Meshes are remapped once per set of textures and handed out again while somebody still holds
 * them. Collections are found by identifier and platform, with the other platforms as a fallback.
 */
#include "core/atlases/tmManager.h"

#include "core/atlases/tmTextureCollection.h"
#include "core/utility/ArrayExtention.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

using namespace engine;

namespace {

// Moves coordinates from the 0 to 1 range of a single texture into its part of the atlas: with a
// minimum of (0.5, 0) and a size of (0.25, 0.5), (1, 1) becomes (0.75, 0.5).
void MapInto(std::vector<Vector2>& coordinates, const Rect& area) {
    for (Vector2& uv : coordinates)
        uv = area.Min() + uv * area.Size();
}

} // namespace

void tmManager::Awake() {
    SingletonComponent::Awake();
    if (const Ref<tmSettings> settings = tmSettings::Instance(); settings->isAtlasesPreloadEnabled)
        PreloadAtlases(tmUtility::GetAllResourceLinks(settings->CurrentPlatform()));
}

void tmManager::Flush(const std::vector<Ref<tmIRebuildable>>& renders) {
    for (const Ref<tmIRebuildable>& render : renders) {
        // Leaves the list before the rebuild, so a render that registers again while rebuilding
        // stays listed for the next flush.
        std::erase(modifiedRenders, render);
        if (render)
            render->Rebuild();
    }
}

Ref<Material> tmManager::GetSharedMaterial(Ref<Material> source, Collection main, Collection lightmap,
                                           const std::string& hashKey) {
    // The key alone decides: once a copy exists, the other arguments are ignored, so callers need
    // different keys for different sources or atlases.
    Ref<Material>& copy = materialMap[hashKey];
    if (!copy) {
        copy = source->Clone();
        copy->texture = main ? main->Atlas() : nullptr;
        copy->secondTexture = lightmap ? lightmap->Atlas() : nullptr;
        // This list is separate from materialMap, so copies still follow their atlases after
        // ClearMaterials.
        materialCopies.push_back({copy, main, lightmap});
    }
    return copy;
}

void tmManager::TextureLoadedForCollection(Collection collection) {
    ShowAtlas(collection, collection->Atlas());
}

void tmManager::ShowAtlas(Collection collection, Ref<Texture> atlas) {
    // Both slots are tested on their own, since one collection may serve a copy as main texture
    // and as lightmap.
    for (const MaterialCopy& copy : materialCopies) {
        if (copy.main == collection)
            copy.material->texture = atlas;
        if (copy.lightmap == collection)
            copy.material->secondTexture = atlas;
    }
}

tmManager::SharedMesh tmManager::MeshInstance(const SharedMesh& source, const tmTextureDefenition& main,
                                              const tmTextureDefenition* lightmap) {
    const std::string guids = main.textureGuid + (lightmap ? lightmap->textureGuid : "");
    const std::string names = main.textureName + (lightmap ? lightmap->textureName : "");
    // Dropping expired results first means that a match below still has a mesh to return.
    std::erase_if(meshMap, [](const RemappedMesh& known) { return known.result.expired(); });
    for (const RemappedMesh& known : meshMap)
        if (known.source.lock() == source && known.textureGuids == guids)
            return known.result.lock();
    // Reached only for a new pairing. A source that is itself the result of an earlier call was
    // already handed out for other textures; this is logged and the call goes on.
    for (const RemappedMesh& known : meshMap)
        if (known.result.lock() == source)
            CustomDebug::LogErrorFormat("duplicate : mesh  {0} vs {1}", {names, known.textureNames});

    // A kept mesh is duplicated, so its own coordinates stay as they were and can serve further
    // textures.
    const bool isKept = ArrayExtention::ArrayContains(keepImMemoryMeshes, source);
    SharedMesh result = isKept ? std::make_shared<Mesh>(*source) : source;
    // Held through weak pointers, so the list doesn't keep a mesh alive.
    meshMap.push_back({source, result, guids, names});
    RemapUV(*result, main, lightmap);
    return result;
}

void tmManager::RemapUV(Mesh& mesh, const tmTextureDefenition& main, const tmTextureDefenition* lightmap) {
    if (!tmSettings::Instance()->rebuildMesh)
        return;
    MapInto(mesh.uv, main.Area());
    if (lightmap)
        MapInto(mesh.uv2, lightmap->Area());
}

tmManager::Collection tmManager::GetPlatformCollection(std::string_view collectionGuid, const tmPlatform& platform) {
    const auto link = tmUtility::ResourceLinkByGUID(tmUtility::PathForPlatform(collectionGuid, platform));
    return link ? link->collection : nullptr;
}

tmManager::Collection tmManager::GetPlatformCollectionWithFallback(std::string_view collectionGuid,
                                                                   const tmPlatform& platform) {
    Collection found = GetPlatformCollection(collectionGuid, platform);
    // Runs in the order of the settings' list and stops looking up after the first hit; the result
    // is null if no platform has the collection.
    for (const tmPlatform& other : tmSettings::AllPlatfrorms())
        if (!found)
            found = GetPlatformCollection(collectionGuid, other);
    return found;
}

tmManager::Collection tmManager::GetMainTexPlatformCollection(std::string_view collectionGuid) {
    return GetPlatformCollectionWithFallback(collectionGuid, tmSettings::Instance()->CurrentPlatform());
}

tmManager::Collection tmManager::GetLightmapPlatformCollection(std::string_view collectionGuid) {
    return GetPlatformCollectionWithFallback(collectionGuid, tmSettings::Instance()->LightmapPlatform());
}

void tmManager::PreloadAtlases(const tmUtility::Links& links) {
    for (const auto& link : tmUtility::GetAllResourceLinksFor(tmSettings::Instance()->CurrentPlatform(), links)) {
        CustomDebug::LogFormat("Texture preload for {0}", {link->collection->Name()});
        link->collection->LoadTexture();
    }
}
