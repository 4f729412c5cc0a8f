#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <bit>
#include <png.h>

namespace engine {

namespace {

constexpr png_uint_32 LONGEST_SIDE = 8192;

static_assert(sizeof(Color32) == 4, "pixels are handed to the codec as they lie");

constexpr int CHANNELS = 4;

// How one side of n pixels is shared out among the m pixels of the halved side, m being n / 2 rounded either way. In
// units of 1 / m of an old pixel, new pixel j spans [j n, j n + n) and old pixel i spans [i m, i m + m), so each new
// pixel is made of whole units: m of each of two old pixels on an even side, and a part of up to three on an odd one.
struct Share {
    int first = 0; // the first old pixel
    std::array<std::uint32_t, 3> units{};
};

std::vector<Share> ShareOut(int n, int m) {
    std::vector<Share> shares(m);
    for (int j = 0; j < m; ++j) {
        Share& share = shares[j];
        share.first = j * n / m;
        for (int i = share.first, k = 0; i * m < (j + 1) * n; ++i, ++k)
            share.units.at(k) = std::min((i + 1) * m, (j + 1) * n) - std::max(i * m, j * n);
    }
    return shares;
}

int HalfOf(int n, Image::OddSide odd) {
    return odd == Image::OddSide::RoundedUp ? (n + 1) / 2 : std::max(1, n / 2);
}

using Channels = std::array<std::uint8_t, CHANNELS>;

// The usual case, and a quick one: each new pixel is the mean of four.
Image HalvedEvenly(const Image& image) {
    Image half{image.width / 2, image.height / 2};
    half.pixels.resize(static_cast<std::size_t>(half.width) * half.height);
    for (int y = 0; y < half.height; ++y) {
        const Color32* top = &image.pixels[static_cast<std::size_t>(2 * y) * image.width];
        const Color32* bottom = top + image.width;
        Color32* to = &half.pixels[static_cast<std::size_t>(y) * half.width];
        for (std::size_t x = 0; x < static_cast<std::size_t>(half.width); ++x) {
            const std::array<Channels, 4> four{
                std::bit_cast<Channels>(top[2 * x]), std::bit_cast<Channels>(top[2 * x + 1]),
                std::bit_cast<Channels>(bottom[2 * x]), std::bit_cast<Channels>(bottom[2 * x + 1])};
            Channels mean{};
            for (int c = 0; c < CHANNELS; ++c)
                mean[c] = static_cast<std::uint8_t>((four[0][c] + four[1][c] + four[2][c] + four[3][c] + 2) / 4);
            to[x] = std::bit_cast<Color32>(mean);
        }
    }
    return half;
}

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

Image Image::Halved(OddSide odd) const {
    if (width % 2 == 0 && height % 2 == 0)
        return HalvedEvenly(*this);
    const std::vector<Share> across = ShareOut(width, HalfOf(width, odd));
    const std::vector<Share> down = ShareOut(height, HalfOf(height, odd));
    // Every new pixel is made of width x height units, whatever its place.
    const auto whole = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    Image half{static_cast<int>(across.size()), static_cast<int>(down.size())};
    half.pixels.resize(across.size() * down.size());
    std::vector<std::uint64_t> sums(across.size() * CHANNELS);
    for (int y = 0; y < half.height; ++y) {
        std::ranges::fill(sums, 0);
        const Share& rows = down[y];
        for (int k = 0; k < 3 && rows.units[k] > 0; ++k) {
            const Color32* row = &pixels[static_cast<std::size_t>(rows.first + k) * width];
            for (std::size_t x = 0; x < across.size(); ++x)
                for (int j = 0; j < 3 && across[x].units[j] > 0; ++j) {
                    const auto channels = std::bit_cast<Channels>(row[across[x].first + j]);
                    const std::uint64_t units = std::uint64_t{rows.units[k]} * across[x].units[j];
                    for (int c = 0; c < CHANNELS; ++c)
                        sums[x * CHANNELS + c] += units * channels[c];
                }
        }
        Color32* to = &half.pixels[static_cast<std::size_t>(y) * half.width];
        for (std::size_t x = 0; x < across.size(); ++x) {
            Channels mean{};
            for (int c = 0; c < CHANNELS; ++c)
                mean[c] = static_cast<std::uint8_t>((sums[x * CHANNELS + c] + whole / 2) / whole);
            to[x] = std::bit_cast<Color32>(mean);
        }
    }
    return half;
}

} // namespace engine
