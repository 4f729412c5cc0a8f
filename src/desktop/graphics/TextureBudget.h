#pragma once

#include "engine/render/DrawList.h"

namespace desktop {

// Bounds the memory that pictures take on the graphics device, which without a graphics card is the game's own. The
// ones that have gone undrawn for longest are unloaded; those of the frame at hand never are, nor those of what is
// covered in it.
class TextureBudget {
public:
    // A match and its menu fit, so that nothing is decoded again until the landscape or the screen changes. Counted at
    // full detail, so that the same pictures stay loaded at any.
    static constexpr int USUAL_PIXELS = 24'000'000;

    explicit TextureBudget(int pixels = USUAL_PIXELS) : allowedPixels(pixels) {}

    // Before each frame is drawn, with the device's halvings for it: after a change, each picture is unloaded to come
    // back at the new detail when next drawn.
    void MakeRoomFor(const engine::DrawList& list, int halvings);

private:
    struct Entry {
        engine::Ref<engine::Texture> texture;
        int lastFrame;
    };

    void NoteUse(const engine::Texture* texture);
    void UnloadOldest();
    void UnloadAll();

    int allowedPixels;
    std::vector<Entry> loaded;
    int frame = 0;
    int lastLoadFrame = 0;
    int loadedHalvings = 0;
};

} // namespace desktop
