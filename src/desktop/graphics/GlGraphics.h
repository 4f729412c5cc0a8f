#pragma once

#include "engine/render/Graphics.h"

namespace desktop {

// Draws with OpenGL ES 2 into the current context, which must outlive it.
class GlGraphics final : public engine::Graphics {
public:
    GlGraphics();
    ~GlGraphics() override;

    // For a screen shown at this fraction of its size, pictures are halved as often as the shader, where they are
    // drawn at their size, would read a smaller level of their mipmaps at least in part.
    static int HalvingsFor(float shownScale);

    // The part of the surface that the game's screen covers, in pixels from the bottom-left, the rest staying black;
    // and how large the screen is shown there, in pixels of the surface for one of the screen.
    void SetViewport(engine::Vector2 surfaceSize, const engine::Rect& area, float shownScale);

    void Draw(const engine::DrawList& list) override;
    engine::Image Capture() override;
    std::unique_ptr<engine::DeviceTexture> Upload(const engine::Image& premultiplied) override;
    int Halvings() const override { return halvings; }

private:
    class MaskedFrame;

    void DrawMasked(const engine::DrawList& list);
    // The whole surface black and then the viewport in the colour, with bars; else just the viewport.
    void ClearTo(engine::Color color, bool withBars);
    void DrawBatch(const engine::DrawList& list, const engine::DrawList::Batch& batch);
    // The batch's first texture on unit 0, its second on unit 1, with mipmaps where it is shown small; whether it has
    // them.
    bool Bind(const engine::DrawList& list, const engine::DrawList::Batch& batch, int unit,
              engine::Vector2 engine::DrawList::ClipVertex::*uv);

    std::array<unsigned, 16> programs{};      // by what they multiply in
    std::unique_ptr<MaskedFrame> maskedFrame; // made for the first frame with masks, and again for a new size
    unsigned wholeViewportBuffer = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    int left = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;
    int halvings = 0;
    bool hasBars = false;
    bool isSoftware = false;
    bool canMipmap = false;
    bool hasDeepDepth = false;
};

} // namespace desktop
