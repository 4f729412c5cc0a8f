#pragma once

#include "core/assets/Asset.h"
#include "engine/assets/IdentifierMap.h"
#include "engine/data/Forward.h"

#include <optional>

// A field that names a resource or a loose file without loading it. Content writes the path: "effects/FX_Moon", or
// "streaming/" and a file's name.
class AssetLink final : public Asset {
public:
    static constexpr std::string_view RESOURCE_FOLDER = engine::IdentifierMap::RESOURCE_FOLDER;
    static constexpr std::string_view STREAMING_ASSETS_FOLDER = engine::IdentifierMap::LOOSE_FILE_FOLDER;

    AssetLink() = default;
    // From a project path, as the identifier map lists them.
    explicit AssetLink(std::string fullPath) : fullPath(std::move(fullPath)) {}
    static AssetLink ToResource(std::string_view resourcePath);

    static void Describe(engine::Fields<AssetLink>& fields);
    static bool ReadShortForm(const engine::DataNode& node, AssetLink& value);

    bool IsSet() const { return !assetGUID.empty() || fullPath; }
    // Empty for an identifier that the map lacks.
    const std::string& FullPath() const;
    // The file's name without its extension.
    std::string Name() const;
    // Each is empty unless the path goes through its folder. A path through both is a resource.
    const std::string& ResourcePath() const { return Resolved().resource.ResourcePath(); }
    const std::string& StreamingAssetPath() const { return Resolved().streaming.StreamingAssetPath(); }
    bool IsResource() const { return !ResourcePath().empty(); }
    bool IsStreamingAsset() const { return !StreamingAssetPath().empty(); }

    bool IsLoaded() const override { return Half().IsLoaded(); }
    void Load() override { Half().Load(); }
    void LoadAsync(engine::Action<> callback) override { Half().LoadAsync(std::move(callback)); }
    void Unload() override { Half().Unload(); }

    // These load if need be, and give none when that fails or the link is of the other kind.
    engine::Ref<engine::Object> GetAsset() const { return Resolved().resource.GetAsset(); }
    engine::Ref<engine::SceneObject> GetInstance() const { return Resolved().resource.GetInstance(); }
    AssetStreaming::Request GetWWW() const { return IsResource() ? nullptr : Resolved().streaming.GetWWW(); }
    void GetAssetAsync(engine::Action<engine::Ref<engine::Object>> callback) const;
    void GetInstanceAsync(engine::Action<engine::Ref<engine::SceneObject>> callback) const;
    void GetWWWAsync(engine::Action<AssetStreaming::Request> callback) const;

private:
    struct Halves {
        AssetResource resource;
        AssetStreaming streaming;
    };

    Halves& Resolved() const;
    Asset& Half() const;

    std::string assetGUID;

    mutable std::optional<std::string> fullPath;
    mutable std::optional<Halves> halves;
};
