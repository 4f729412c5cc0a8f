/*
 * Turns a path written in content into an identifier, the identifier into a project path, and that
 * path into a resource half and a streaming half that do the loading. Each step runs on first need
 * and its result stays in the link, so a link that is never used costs no look-up.
 */
#include "core/assets/AssetLink.h"

#include "core/assets/GUIDMapper.h"
#include "core/assets/PathUtils.h"
#include "engine/assets/IdentifierMap.h"
#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/data/DataNode.h"

using namespace engine;

namespace {

// Looks for "streaming/a.png" as "a.png" in the loose file folder, by reading the whole file;
// other paths go to Resources.
bool Exists(std::string_view contentPath) {
    constexpr std::string_view STREAMING = "streaming/";
    if (!contentPath.starts_with(STREAMING))
        return Resources::Exists(contentPath);
    return ReadFile(PathUtils::GetStreamingAssetsFile(contentPath.substr(STREAMING.size()))).has_value();
}

} // namespace

AssetLink AssetLink::ToResource(std::string_view resourcePath) {
    return AssetLink(IdentifierMap::ResourcePath(resourcePath));
}

void AssetLink::Describe(Fields<AssetLink>& fields) {
    fields.Add("assetGUID", &AssetLink::assetGUID);
}

bool AssetLink::ReadShortForm(const DataNode& node, AssetLink& value) {
    if (!node.IsScalar())
        return false;
    if (!Exists(node.Text()))
        node.FailExpecting("the path of a resource or of a loose file");
    // Starting afresh also drops a cached path and halves, which would otherwise still belong to
    // the old identifier.
    value = {};
    value.assetGUID = Resources::Identifier(node.Text());
    return true;
}

const std::string& AssetLink::FullPath() const {
    // An empty result is cached too, so an unknown identifier is looked up once per link.
    if (!fullPath)
        fullPath = GUIDMapper::GUIDToAssetPath(assetGUID);
    return *fullPath;
}

std::string AssetLink::Name() const {
    const std::string path = PathUtils::RemovePathExtention(FullPath());
    // Without a slash, npos + 1 wraps to 0 and the whole path is kept.
    return path.substr(path.rfind('/') + 1);
}

AssetLink::Halves& AssetLink::Resolved() const {
    if (!halves) {
        const std::string& path = FullPath();
        halves = Halves{AssetResource(), AssetStreaming()};
        if (IdentifierMap::ResourceIn(path))
            halves->resource = AssetResource(path);
        if (IdentifierMap::LooseFileIn(path))
            halves->streaming = AssetStreaming(path);
    }
    return *halves;
}

Asset& AssetLink::Half() const {
    if (IsResource())
        return Resolved().resource;
    return Resolved().streaming;
}

void AssetLink::GetAssetAsync(Action<Ref<Object>> callback) const {
    Resolved().resource.GetAssetAsync(std::move(callback));
}

void AssetLink::GetInstanceAsync(Action<Ref<SceneObject>> callback) const {
    Resolved().resource.GetInstanceAsync(std::move(callback));
}

void AssetLink::GetWWWAsync(Action<AssetStreaming::Request> callback) const {
    // A path through both folders fills both halves, so the streaming one has to be held back
    // here.
    if (IsResource())
        return callback(nullptr);
    Resolved().streaming.GetWWWAsync(std::move(callback));
}
