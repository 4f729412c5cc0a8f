#pragma once

#include "engine/assets/Resources.h"
#include "engine/math/Color.h"

namespace engine {

class Graphics;

// Pixels in rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    // Nothing when the bytes are not a PNG of a sane size.
    static std::optional<Image> DecodePng(std::string_view bytes);
    std::string EncodePng() const;
    // Rounded down, an odd side halves as the levels of mipmaps do.
    enum class OddSide { RoundedUp, RoundedDown };

    // Half as wide and as high. Each pixel is the mean of the part of the picture that it covers, so a point given as
    // a fraction of the picture's size shows the same on both.
    Image Halved(OddSide odd = OddSide::RoundedUp) const;
};

// A texture's pixels in the keeping of the graphics device, with premultiplied alpha.
class DeviceTexture {
public:
    virtual ~DeviceTexture() = default;

    virtual Image ReadBack() const = 0;
};

// A picture that can be drawn; (0, 0) is its bottom-left corner. One that comes from a file is decoded only when it
// is first drawn or read, so a headless world never pays for it.
class Texture : public Resource {
public:
    enum class Wrap { Clamp, Repeat };

    static Ref<Texture> Create(Image image, bool isPremultiplied = false);
    // Not premultiplied. None when the bytes do not begin as a PNG.
    static Ref<Texture> CreateFromPng(std::string bytes);
    // A baked page of an atlas or a font, which is premultiplied already. Only its ends are read here: one that does
    // not begin and end as a PNG throws a ContentError, and one that fails to decode later throws a DamagedInstall.
    static Ref<Resource> LoadBaked(const std::string& file);
    // A loose picture of the install, such as the window's icon, not premultiplied. As with a baked page only its ends
    // are read here, but one that is damaged throws a DamagedInstall now or when it is decoded.
    static Ref<Texture> LoadInstalled(const std::string& file);

    int Width() const { return width; }
    int Height() const { return height; }
    Image ReadPixels() const;
    void SetPixels(Image image);

    // Hands the pixels to the device the first time, and keeps no copy of them. A picture from a file or a PNG goes
    // at the detail that the device asks for, while its size stays that of the whole picture.
    DeviceTexture& UploadedTo(Graphics& graphics) const;
    // Frees the device's copy of a picture that can be decoded again.
    void Unload() const;

    Wrap wrap = Wrap::Clamp;
    // Not where the picture's parts lie too close together for its smaller levels to keep them apart.
    bool allowsMipmaps = true;

private:
    // None when the file does not begin and end as a PNG.
    static Ref<Texture> FromFile(const std::string& file, bool isPremultiplied);
    bool ReadSize(std::string_view header);
    bool CanDecodeAgain() const { return !file.empty() || !png.empty(); }
    Image Decode() const;

    int width = 0;
    int height = 0;
    bool isPremultiplied = false;
    // The pixels come from a file, from a PNG in memory, or were given as they are.
    std::string file;
    std::string png;
    mutable Image given;
    mutable std::unique_ptr<DeviceTexture> uploaded;
};

} // namespace engine
