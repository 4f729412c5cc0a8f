#pragma once

#include "engine/render/DrawList.h"

namespace engine {

// Turns draw lists into pixels. A headless world simply has none. It must outlive the textures it has drawn.
class Graphics {
public:
    virtual ~Graphics() = default;

    virtual void Draw(const DrawList& list) = 0;
    // The picture just drawn, opaque and without the letterbox.
    virtual Image Capture() = 0;
    virtual std::unique_ptr<DeviceTexture> Upload(const Image& premultiplied) = 0;
};

} // namespace engine
