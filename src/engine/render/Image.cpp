#include "engine/render/Texture.h"

#include <png.h>

namespace engine {

namespace {

constexpr png_uint_32 LONGEST_SIDE = 8192;

static_assert(sizeof(Color32) == 4, "pixels are handed to the codec as they lie");

} // namespace

std::optional<Image> Image::DecodePng(std::string_view bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, decltype(&png_image_free)> release(&png, png_image_free);
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) || png.width > LONGEST_SIDE ||
        png.height > LONGEST_SIDE)
        return std::nullopt;

    png.format = PNG_FORMAT_RGBA;
    Image image{static_cast<int>(png.width), static_cast<int>(png.height)};
    image.pixels.resize(std::size_t{png.width} * png.height);
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr))
        return std::nullopt;
    return image;
}

std::string Image::EncodePng() const {
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height)
        throw std::runtime_error("Cannot encode an image whose pixels do not fill its size");

    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.data(), 0, nullptr))
        throw std::runtime_error(std::string("Cannot encode an image: ") + png.message);
    bytes.resize(size);
    return bytes;
}

} // namespace engine
