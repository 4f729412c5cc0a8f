#pragma once

#include "core/textures/TextureProvider.h"

// Textures by path, each loaded once. A path keeps the source that it was first asked from.
namespace TextureCache {

TextureProvider* GetProviderForPath(const std::string& path, TextureDataSource source);

engine::Ref<engine::Texture> LoadTexture(const std::string& path, TextureDataSource source,
                                         TextureFormat format = TextureFormat::RGBA32);
// Always calls back, with none on failure.
void LoadTextureAsync(const std::string& path, TextureDataSource source, TextureFormat format, TextureCallback action);
void UnloadTexture(const std::string& path);
void UnloadTexture(engine::Ref<engine::Texture> texture);
bool HasIncompleteDownloads();

// With this screen's asset platform in place of every "2x".
std::string PlatformPath(std::string_view path);

} // namespace TextureCache
