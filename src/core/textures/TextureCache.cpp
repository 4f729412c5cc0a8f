/*
 * Keeps one TextureProvider for each path in a shared map and passes loads and unloads on to it.
 * Unloading goes through the provider but leaves it in the map, so the next load of that path uses
 * the same one again.
 */
#include "core/textures/TextureCache.h"

#include "core/text/StringExtension.h"
#include "engine/base/WorldLocal.h"
#include "ui/sizing/spxSystem.h"

using namespace engine;

namespace TextureCache {
namespace {

WorldLocal<std::map<std::string, std::shared_ptr<TextureProvider>>> providers;

} // namespace

TextureProvider* GetProviderForPath(const std::string& path, TextureDataSource source) {
    // The source is not compared, so a known path ignores a different one.
    if (const auto known = providers->find(path); known != providers->end())
        return known->second.get();
    const std::shared_ptr<TextureProvider> provider = TextureProvider::Create(path, source);
    // A failed creation is not remembered, so a later call with a valid source can still succeed.
    if (provider)
        providers->emplace(path, provider);
    return provider.get();
}

Ref<Texture> LoadTexture(const std::string& path, TextureDataSource source, TextureFormat format) {
    TextureProvider* provider = GetProviderForPath(path, source);
    return provider ? provider->Load(format) : nullptr;
}

void LoadTextureAsync(const std::string& path, TextureDataSource source, TextureFormat format, TextureCallback action) {
    if (TextureProvider* provider = GetProviderForPath(path, source))
        provider->LoadAsync(format, std::move(action));
    else
        action(nullptr);
}

void UnloadTexture(const std::string& path) {
    if (const auto known = providers->find(path); known != providers->end())
        known->second->UnloadTexture();
}

void UnloadTexture(Ref<Texture> texture) {
    // The check for an assigned texture matters: an empty reference would match the providers that
    // hold none, and unloading those would call off their running downloads.
    for (const auto& [path, provider] : *providers)
        if (texture.IsAssigned() && provider->GetTexture() == texture)
            provider->UnloadTexture();
}

bool HasIncompleteDownloads() {
    return std::ranges::any_of(*providers, [](const auto& entry) { return entry.second->InProgress(); });
}

std::string PlatformPath(std::string_view path) {
    return StringExtension::Replace(path, "2x", spxSystem::CurrentPlatform());
}

} // namespace TextureCache
