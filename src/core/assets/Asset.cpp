/*
 * Loads assets on demand, either from the engine's resources or as files and addresses through a
 * UrlLoader. Each asset keeps its result in a shared cell: the getters load first if the cell is
 * empty, then read it. Asynchronous callbacks capture the cell rather than the asset, so they do
 * not need the asset to outlive the load. A failed load leaves the cell empty, and the next call
 * tries again.
 */
#include "core/assets/Asset.h"

#include "core/CustomDebug.h"
#include "core/assets/AsyncOperationExtension.h"
#include "core/assets/PathUtils.h"
#include "core/utility/ArrayExtention.h"
#include "engine/assets/IdentifierMap.h"
#include "engine/assets/Resources.h"
#include "engine/net/Http.h"
#include "engine/scene/SceneObject.h"

#include <stdexcept>

using namespace engine;

namespace {

Ref<SceneObject> InstanceOf(Ref<Object> asset) {
    const Ref<SceneObject> objectTemplate = asset.As<SceneObject>();
    return objectTemplate ? Instantiate(objectTemplate) : nullptr;
}

AssetStreaming::Request Succeeded(const UrlLoader& request) {
    if (request.IsDone() && request.Error().empty())
        return std::make_shared<UrlLoader>(request);
    CustomDebug::Log("AssetLink Error WWW :: " + (request.IsDone() ? request.Error() : "it cannot be waited for"));
    return nullptr;
}

} // namespace

AssetResource::AssetResource(std::string path)
    : fullPath(std::move(path)), loadedAsset(std::make_shared<Ref<Object>>()) {
    resourcePath = IdentifierMap::ResourceIn(fullPath).value_or(fullPath);
}

bool AssetResource::IsLoaded() const {
    return static_cast<bool>(*loadedAsset);
}

void AssetResource::Load() {
    if (!IsLoaded() && !resourcePath.empty())
        *loadedAsset = Resources::Load<Object>(resourcePath);
}

void AssetResource::LoadAsync(Action<> callback) {
    // Here the callback runs before this method returns; with an empty path it finds a null asset.
    if (IsLoaded() || resourcePath.empty()) {
        callback();
        return;
    }
    // Nothing marks a load as pending, so a second call before this one finishes starts another,
    // and an Unload in between is undone when the result arrives.
    Resources::LoadAsync(resourcePath, [loaded = loadedAsset, callback](Ref<Object> asset) {
        *loaded = asset;
        callback();
    });
}

void AssetResource::Unload() {
    *loadedAsset = nullptr;
}

Ref<Object> AssetResource::GetAsset() {
    Load();
    return *loadedAsset;
}

Ref<SceneObject> AssetResource::GetInstance() {
    return InstanceOf(GetAsset());
}

void AssetResource::GetAssetAsync(Action<Ref<Object>> callback) {
    LoadAsync([loaded = loadedAsset, callback = std::move(callback)] { callback(*loaded); });
}

void AssetResource::GetInstanceAsync(Action<Ref<SceneObject>> callback) {
    // Read before the callback is moved into the lambda, so that the wrapping action keeps the
    // same owner.
    const Handle owner = callback.Owner();
    LoadAsync({owner, [loaded = loadedAsset, callback = std::move(callback)] { callback(InstanceOf(*loaded)); }});
}

AssetStreaming::AssetStreaming(std::string path) : fullPath(std::move(path)), loadedWWW(std::make_shared<Request>()) {
    // A file's own path or an address is the file's, whatever its folders are called.
    const bool isProjectPath = !fullPath.starts_with('/') && fullPath.find("://") == fullPath.npos;
    const std::optional<std::string_view> looseFile = IdentifierMap::LooseFileIn(fullPath);
    // "/data/a.png" and anything with "://" stay as given; only a relative path that the map knows
    // becomes a streaming file.
    streamingAssetPath = isProjectPath && looseFile ? PathUtils::GetStreamingAssetsFile(*looseFile) : fullPath;
}

std::string AssetStreaming::CachedWWWStreamingAssetPath() const {
    if (streamingAssetPath.empty() || IsWebUrl(streamingAssetPath))
        return streamingAssetPath;
    return PathUtils::AppendWWWJARPrefix(PathUtils::AppendWWWFilePrefix(streamingAssetPath));
}

bool AssetStreaming::IsLoaded() const {
    return *loadedWWW != nullptr;
}

void AssetStreaming::Load() {
    // The request is judged as soon as it is made, without waiting: one not done by then is logged
    // and leaves nothing loaded.
    if (!IsLoaded() && !streamingAssetPath.empty())
        *loadedWWW = Succeeded(UrlLoader(CachedWWWStreamingAssetPath()));
}

void AssetStreaming::LoadAsync(Action<> callback) {
    if (IsLoaded() || streamingAssetPath.empty()) {
        callback();
        return;
    }
    const UrlLoader request(CachedWWWStreamingAssetPath());
    AsyncOperationExtension::StartRoutine(request, [loaded = loadedWWW, request, callback] {
        *loaded = Succeeded(request);
        callback();
    });
}

void AssetStreaming::Unload() {
    // Empties the pointer inside the cell, not the cell, which pending callbacks still
    // dereference. A request already handed out lives on with its holder.
    loadedWWW->reset();
}

AssetStreaming::Request AssetStreaming::GetWWW() {
    Load();
    return *loadedWWW;
}

void AssetStreaming::GetWWWAsync(Action<Request> callback) {
    LoadAsync([loaded = loadedWWW, callback = std::move(callback)] { callback(*loaded); });
}

AssetQueue::AssetQueue(int capacity) {
    // Must come before reserve, where -1 would convert to an enormous unsigned size.
    if (capacity < 0)
        throw std::invalid_argument("capacity");
    queue.reserve(capacity);
}

std::shared_ptr<Asset> AssetQueue::Dequeue() {
    // Null means that the queue is not ready, so callers must check the result.
    return IsReady() ? ListQueueExtension::Dequeue(queue) : nullptr;
}
