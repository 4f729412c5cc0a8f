/*
 * Registers the fields of atlas data and decides when the picture of a platform's atlas is in
 * memory. Renders join through Add and leave through Remove: the first to join starts a load, and
 * the last to leave starts a delayed unload. A load ends in TextureDidLoaded, either at once or
 * through a callback, and the manager is told when the picture has arrived and again just before
 * it goes. While an asynchronous load is running, Atlas() can be null although renders are listed.
 */
#include "core/atlases/tmTextureCollection.h"

#include "core/assets/AsyncOperationExtension.h"
#include "core/assets/PathUtils.h"
#include "core/atlases/tmManager.h"
#include "core/textures/TextureCache.h"
#include "core/utility/ArrayExtention.h"

using namespace engine;

void tmTextureDefenition::Describe(Fields<tmTextureDefenition>& fields) {
    fields.Add("textureName", &tmTextureDefenition::textureName);
    fields.Add("textureGuid", &tmTextureDefenition::textureGuid);
    fields.Add("assetGuid", &tmTextureDefenition::assetGuid);
    fields.Add("uv", &tmTextureDefenition::uv);
    fields.Add("offset", &tmTextureDefenition::offset);
}

// The copy's uv is a default rectangle, so Area() is of use only once a new place has been filled
// in.
tmTextureDefenition tmTextureDefenition::Copy() const {
    return {textureName, textureGuid, assetGuid, {}, offset};
}

// Adds centres and sizes, then goes back to a corner. Along x, a uv at 0.5 with width 0.25 and an
// offset at -0.01 with width 0.02 give a size of 0.27 and a centre of 0.625 + 0, so the corner is
// 0.625 - 0.135 = 0.49.
Rect tmTextureDefenition::Area() const {
    const Vector2 size = uv.Size() + offset.Size();
    const Vector2 corner = uv.Center() + offset.Center() - size / 2;
    return {corner.x, corner.y, size.x, size.y};
}

void tmAtlasImportSettings::Describe(Fields<tmAtlasImportSettings>& fields) {
    fields.Add("format", &tmAtlasImportSettings::format);
}

void tmTextureCollectionBase::Describe(Fields<tmTextureCollectionBase>& fields) {
    using Self = tmTextureCollectionBase;
    fields.Add("textureDefenitions", &Self::textureDefenitions);
    fields.Add("collectionGuid", &Self::collectionGuid);
    fields.Add("importSettings", &Self::importSettings);
    fields.Add("useStreamingAssets", &Self::useStreamingAssets);
}

const tmTextureDefenition* tmTextureCollectionBase::GetTextureDefenitionByID(std::string_view id) const {
    return ArrayExtention::FindBy(textureDefenitions, &tmTextureDefenition::textureGuid, id);
}

const tmTextureDefenition* tmTextureCollectionBase::GetTextureDefenitionByName(std::string_view name) const {
    return ArrayExtention::FindBy(textureDefenitions, &tmTextureDefenition::textureName, name);
}

void tmTextureCollectionPlatformRef::Describe(Fields<tmTextureCollectionPlatformRef>& fields) {
    using Self = tmTextureCollectionPlatformRef;
    fields.Add("collectionName", &Self::collectionName);
    fields.Add("collectionGuid", &Self::collectionGuid);
    fields.Add("platform", &Self::platform);
}

void tmTextureCollection::Describe(Fields<tmTextureCollection>& fields) {
    fields.Base<tmTextureCollectionBase>();
    fields.Add("platforms", &tmTextureCollection::platforms);
}

// The picture, the pending unload and the list of renders are run-time state, so they are not
// registered.
void tmTextureCollectionPlatform::Describe(Fields<tmTextureCollectionPlatform>& fields) {
    using Self = tmTextureCollectionPlatform;
    fields.Base<tmTextureCollectionBase>();
    fields.Add("platform", &Self::platform);
    fields.Add("assetPath", &Self::assetPath).Required();
}

void tmTextureCollectionPlatform::Add(Handle render) {
    // Without this, adding the only listed render again would find the count still at 1 and call
    // LoadTexture a second time.
    if (ArrayExtention::ArrayContains(renderRefs, render))
        return;
    renderRefs.push_back(render);
    if (RetainCount() == 1)
        LoadTexture();
}

void tmTextureCollectionPlatform::Remove(Handle render) {
    // The number erased is checked first, so a render that was not listed cannot start an unload
    // on a list that is already empty.
    if (std::erase(renderRefs, render) > 0 && RetainCount() == 0)
        UnloadTexture();
}

// Loading and unloading both name the picture by this path, so it must not change between the two.
std::string tmTextureCollectionPlatform::TexturePath() const {
    if (!useStreamingAssets)
        return assetPath;
    return PathUtils::GetStreamingAssetsFile(PathUtils::AppendPathComponent(tmManager::STREAMING_DIRECTORY, assetPath));
}

void tmTextureCollectionPlatform::LoadTexture() {
    // A render that joins before the end of the frame cancels the unload, finds the atlas still
    // set and causes no new load.
    AsyncOperationExtension::StopRoutine(unloading);
    if (atlas)
        return;
    const auto source = useStreamingAssets ? TextureDataSource::StreamingAssets : TextureDataSource::Resources;
    if (tmSettings::Instance()->isImmediateTextureLoadEnabled)
        TextureDidLoaded(TextureCache::LoadTexture(TexturePath(), source, importSettings.format));
    else
        TextureCache::LoadTextureAsync(TexturePath(), source, importSettings.format,
                                       {this, &tmTextureCollectionPlatform::TextureDidLoaded});
}

void tmTextureCollectionPlatform::TextureDidLoaded(Ref<Texture> texture) {
    // Set before the manager is told, so that Atlas() already returns the picture during that
    // call.
    atlas = texture;
    if (const Ref<tmManager> manager = tmManager::InstanceIfExist())
        manager->TextureLoadedForCollection(this);
}

// With unloading switched off in the settings the atlas stays set, and the next LoadTexture
// returns early.
void tmTextureCollectionPlatform::UnloadTexture() {
    if (atlas && tmSettings::Instance()->isAtlasesUnloadEnabled)
        unloading = AsyncOperationExtension::StartRoutine(UnloadAtEndOfFrame());
}

Routine tmTextureCollectionPlatform::UnloadAtEndOfFrame() {
    co_await Wait::EndOfFrame();
    // The state is read again after the wait, because renders may have joined in the meantime.
    if (!atlas || RetainCount() > 0)
        co_return;
    // The manager is told while the atlas is still set; the collection then drops its own
    // reference before the cache is asked to unload.
    if (const Ref<tmManager> manager = tmManager::InstanceIfExist())
        manager->TextureWillUnloadForCollection(this);
    atlas = nullptr;
    TextureCache::UnloadTexture(TexturePath());
}

void tmResourceCollectionLink::Describe(Fields<tmResourceCollectionLink>& fields) {
    fields.Add("collection", &tmResourceCollectionLink::collection).Required();
}

void tmStaticBatchedSceneObject::Describe(Fields<tmStaticBatchedSceneObject>& fields) {
    fields.Add("staticLink", &tmStaticBatchedSceneObject::staticLink);
}
