#pragma once

#include "engine/base/Action.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
class UrlLoader;
} // namespace engine

// Something that is loaded only when it is needed. Copies of an asset share what it has loaded.
class Asset {
public:
    virtual ~Asset() = default;

    virtual bool IsLoaded() const = 0;
    virtual void Load() = 0;
    // Always calls back: at once when it is loaded already, and also when the load fails.
    virtual void LoadAsync(engine::Action<> callback) = 0;
    virtual void Unload() = 0;
};

// A template or a data resource. The path is a resource path, or a project path through "Resources/".
class AssetResource final : public Asset {
public:
    explicit AssetResource(std::string path = {});

    const std::string& FullPath() const { return fullPath; }
    const std::string& ResourcePath() const { return resourcePath; }

    bool IsLoaded() const override;
    void Load() override;
    void LoadAsync(engine::Action<> callback) override;
    void Unload() override;

    // These load if need be, and give none when that fails. Only a template has instances.
    engine::Ref<engine::Object> GetAsset();
    engine::Ref<engine::SceneObject> GetInstance();
    void GetAssetAsync(engine::Action<engine::Ref<engine::Object>> callback);
    void GetInstanceAsync(engine::Action<engine::Ref<engine::SceneObject>> callback);

private:
    std::string fullPath;
    std::string resourcePath;
    std::shared_ptr<engine::Ref<engine::Object>> loadedAsset;
};

// The bytes of a loose file. The path is a file's or a URL, or a project path through "StreamingAssets/".
class AssetStreaming final : public Asset {
public:
    using Request = std::shared_ptr<const engine::UrlLoader>;

    explicit AssetStreaming(std::string path = {});

    const std::string& FullPath() const { return fullPath; }
    const std::string& StreamingAssetPath() const { return streamingAssetPath; }
    std::string CachedWWWStreamingAssetPath() const;

    bool IsLoaded() const override;
    void Load() override;
    void LoadAsync(engine::Action<> callback) override;
    void Unload() override;

    // The finished request; none when it failed.
    Request GetWWW();
    void GetWWWAsync(engine::Action<Request> callback);

private:
    std::string fullPath;
    std::string streamingAssetPath;
    std::shared_ptr<Request> loadedWWW;
};

// Hands out assets in the order they were queued, each only once it has loaded.
class AssetQueue {
public:
    explicit AssetQueue(int capacity = 0);

    int Count() const { return static_cast<int>(queue.size()); }
    bool IsEmpty() const { return queue.empty(); }
    bool IsReady() const { return !queue.empty() && queue.front()->IsLoaded(); }

    void Clear() { queue.clear(); }
    void Enqueue(std::shared_ptr<Asset> asset) { queue.push_back(std::move(asset)); }
    // None, and nothing is removed, unless it is ready.
    std::shared_ptr<Asset> Dequeue();

private:
    std::vector<std::shared_ptr<Asset>> queue;
};
