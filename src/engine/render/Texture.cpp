/*
 * Keeps a picture in one of three forms: a PNG that can be decoded again, pixels that were given,
 * or a copy on the graphics device. Loading reads only the size and checks the signature, and for
 * files the ending too; decoding waits for ReadPixels or UploadedTo. Uploading moves given pixels
 * out of memory, after which the device has the only copy. What counts as decodable therefore
 * decides what Unload may free and where ReadPixels looks.
 */
#include "engine/render/Texture.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/render/Graphics.h"

#include <filesystem>
#include <fstream>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
constexpr std::size_t PNG_WIDTH_OFFSET = 16;
constexpr std::size_t PNG_HEIGHT_OFFSET = 20;
constexpr std::size_t PNG_HEADER_SIZE = 24;
// Every PNG ends with this empty chunk, so a file that was cut short lacks it.
constexpr std::string_view PNG_END("\0\0\0\0IEND\xae\x42\x60\x82", 12);

int BigEndianAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    // The bytes 0, 0, 1, 2 give 256 + 2 = 258. The cast keeps a byte above 127 from being
    // sign-extended over the others.
    for (const char byte : bytes.substr(offset, 4))
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return static_cast<int>(value);
}

void Premultiply(Image& image) {
    for (Color32& pixel : image.pixels)
        pixel = Premultiplied(pixel);
}

void Unpremultiply(Image& image) {
    for (Color32& pixel : image.pixels) {
        // Nothing can be divided by zero alpha, and the colour is already lost there.
        if (pixel.a == 0)
            continue;
        const Color color = pixel.ToColor();
        // A red of 0.5 at alpha 0.5 goes back to 1. Eight-bit rounding makes this inexact at low
        // alpha.
        pixel = Color32::From({color.r / color.a, color.g / color.a, color.b / color.a, color.a});
    }
}

} // namespace

Ref<Texture> Texture::Create(Image image, bool isPremultiplied) {
    const Ref<Texture> texture = Resources::Create<Texture>();
    texture->isPremultiplied = isPremultiplied;
    texture->SetPixels(std::move(image));
    return texture;
}

Ref<Texture> Texture::CreateFromPng(std::string bytes) {
    const Ref<Texture> texture = Resources::Create<Texture>();
    if (!texture->ReadSize(bytes)) {
        Resources::Release(texture);
        return {};
    }
    texture->png = std::move(bytes);
    return texture;
}

Ref<Resource> Texture::LoadBaked(const std::string& file) {
    if (const Ref<Texture> texture = FromFile(file, true))
        return texture;
    throw ContentError(Location::In(file), "expected the whole of a PNG picture");
}

Ref<Texture> Texture::LoadInstalled(const std::string& file) {
    if (const Ref<Texture> texture = FromFile(file, false))
        return texture;
    throw DamagedInstall(file, std::filesystem::exists(file) ? "is damaged" : "is missing");
}

Ref<Texture> Texture::FromFile(const std::string& file, bool isPremultiplied) {
    std::ifstream stream(file, std::ios::binary);
    std::string header(PNG_HEADER_SIZE, '\0');
    stream.read(header.data(), PNG_HEADER_SIZE);
    std::string end(PNG_END.size(), '\0');
    stream.seekg(-static_cast<std::streamoff>(PNG_END.size()), std::ios::end);
    stream.read(end.data(), static_cast<std::streamsize>(end.size()));
    const Ref<Texture> texture = Resources::Create<Texture>();
    // In a missing or too short file the reads fail and leave the filler in the ending, so it is
    // turned down here as well.
    if (!texture->ReadSize(header) || end != PNG_END) {
        Resources::Release(texture);
        return {};
    }
    texture->file = file;
    texture->isPremultiplied = isPremultiplied;
    return texture;
}

Image Texture::ReadPixels() const {
    // Comes before the device's copy, which may have been halved; decoding gives the full size.
    if (CanDecodeAgain())
        return Decode();
    if (!uploaded)
        return given;
    Image image = uploaded->ReadBack();
    // The device holds premultiplied pixels, so they are turned back into the form in which this
    // texture was given them.
    if (!isPremultiplied)
        Unpremultiply(image);
    return image;
}

// The new pixels are taken to be in the form that isPremultiplied already states. The file and PNG
// are forgotten, or the old picture would be decoded in place of the new one, and dropping the
// upload makes the next draw send the new pixels.
void Texture::SetPixels(Image image) {
    width = image.width;
    height = image.height;
    given = std::move(image);
    file.clear();
    png = {};
    uploaded.reset();
}

DeviceTexture& Texture::UploadedTo(Graphics& graphics) const {
    if (!uploaded) {
        Image image = given.pixels.empty() ? ReadPixels() : std::exchange(given, {});
        // Before the halving, so that the colour of transparent pixels does not bleed into the
        // means.
        if (!isPremultiplied)
            Premultiply(image);
        // With two halvings a file 1024 wide is uploaded at 256, while Width() still says 1024.
        // Given pixels are never reduced, since the device's copy will be the only one.
        for (int i = CanDecodeAgain() ? graphics.Halvings() : 0; i > 0; --i)
            image = image.Halved();
        uploaded = graphics.Upload(image);
    }
    return *uploaded;
}

void Texture::Unload() const {
    // Given pixels would be lost for good with the device's copy.
    if (CanDecodeAgain())
        uploaded.reset();
}

bool Texture::ReadSize(std::string_view header) {
    // The length is checked first because both sizes are read at fixed offsets within the header.
    if (header.size() < PNG_HEADER_SIZE || !header.starts_with(PNG_SIGNATURE))
        return false;
    width = BigEndianAt(header, PNG_WIDTH_OFFSET);
    height = BigEndianAt(header, PNG_HEIGHT_OFFSET);
    // Also refuses a size whose top bit is set, as it turns negative in the conversion to int.
    return width > 0 && height > 0;
}

Image Texture::Decode() const {
    if (file.empty()) {
        if (std::optional<Image> image = Image::DecodePng(png))
            return std::move(*image);
        LogError("A picture is damaged: one loaded at run time");
        // One clear pixel stands in, so damaged bytes from run time do not stop the game. The
        // texture keeps the width and height from the header.
        return {1, 1, {Color32::From(Color::Clear())}};
    }
    // A file of the install was whole when it was installed: the game cannot go on without it.
    const std::optional<std::string> bytes = ReadFile(file);
    if (!bytes)
        throw DamagedInstall(file, "cannot be read");
    std::optional<Image> image = Image::DecodePng(*bytes);
    if (!image)
        throw DamagedInstall(file, "is damaged");
    return std::move(*image);
}

} // namespace engine
