#pragma once

#include "engine/render/Texture.h"

ENGINE_ENUM(TextureFormat, Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5, RGB565 = 7);

using TextureCallback = engine::Action<engine::Ref<engine::Texture>>;

// Decodes one image file into a texture.
namespace TextureHelper {

enum class Format { Format_RGBA32 = 0, Format_RGB16 = 8, Format_A8 = 16 };

Format TextureFormatToInternal(TextureFormat format);

// None, with an error logged, when it cannot be read. In the two 32-bit formats its alpha is premultiplied.
engine::Ref<engine::Texture> LoadImageToTexture(const std::string& imagePath,
                                                TextureFormat curFormat = TextureFormat::RGBA32);
// Files are quick: this calls back before it returns.
void LoadImageToTextureAsync(const std::string& imagePath, const TextureCallback& callback,
                             TextureFormat curFormat = TextureFormat::RGBA32);
void UnloadTexture(engine::Ref<engine::Texture> texture);

} // namespace TextureHelper
