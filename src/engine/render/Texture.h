#pragma once

#include "engine/assets/Resources.h"
#include "engine/math/Color.h"

namespace engine {

// Pixels in rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    // Nothing when the bytes are not a PNG of a sane size.
    static std::optional<Image> DecodePng(std::string_view bytes);
    std::string EncodePng() const;
};

// A picture that can be drawn; (0, 0) is its bottom-left corner. One that comes from a file is decoded only when it
// is first drawn or read, so a headless world never pays for it.
class Texture : public Resource {
public:
    enum class Wrap { Clamp, Repeat };

    static Ref<Texture> Create(Image image);

    int Width() const;
    int Height() const;
    Image ReadPixels() const;
    void SetPixels(Image image);

    Wrap wrap = Wrap::Clamp;
};

} // namespace engine
