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
    // How many times a picture that can be decoded again is halved on its way to the device, to suit a window that
    // shows the screen small.
    virtual int Halvings() const { return 0; }
};

} // namespace engine
