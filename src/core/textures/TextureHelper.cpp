/*
 * Turns a PNG file into a texture: the bytes are read through a UrlLoader, decoded, premultiplied
 * if the format asks for it, and handed to Texture::Create. The asynchronous form runs the same
 * load and passes on its result.
 */
#include "core/textures/TextureHelper.h"

#include "core/CustomDebug.h"
#include "core/assets/PathUtils.h"
#include "engine/net/UrlLoader.h"

using namespace engine;

namespace TextureHelper {

Format TextureFormatToInternal(TextureFormat format) {
    switch (format) {
    case TextureFormat::RGB565: return Format::Format_RGB16;
    case TextureFormat::Alpha8: return Format::Format_A8;
    // RGB24 and ARGB32 end up here too.
    default: return Format::Format_RGBA32;
    }
}

Ref<Texture> LoadImageToTexture(const std::string& imagePath, TextureFormat curFormat) {
    const UrlLoader file(PathUtils::AppendWWWFilePrefix(imagePath));
    std::optional<Image> image = Image::DecodePng(file.Bytes());
    if (!image) {
        // Without an error from the loader, the decoder must have refused the bytes.
        const std::string error = file.Error().empty() ? "not a PNG" : file.Error();
        CustomDebug::LogError("File <" + imagePath + "> load error :: " + error);
        return nullptr;
    }
    // The pixels are changed before the image is moved away, and the same flag tells the texture
    // about it. Half-transparent white, 255 with alpha 128, becomes about 128 in each colour.
    const bool isPremultiplied = curFormat == TextureFormat::RGBA32 || curFormat == TextureFormat::ARGB32;
    if (isPremultiplied)
        for (Color32& pixel : image->pixels)
            pixel = Premultiplied(pixel);
    return Texture::Create(std::move(*image), isPremultiplied);
}

void LoadImageToTextureAsync(const std::string& imagePath, const TextureCallback& callback, TextureFormat curFormat) {
    callback(LoadImageToTexture(imagePath, curFormat));
}

void UnloadTexture(Ref<Texture> texture) {
    Resources::Release(texture);
}

} // namespace TextureHelper
