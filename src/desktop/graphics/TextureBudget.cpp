/*
 * Keeps a list of the pictures that frames have used, each with the frame that last used it, and
 * unloads the stalest once their pixels exceed what is allowed. All pictures of a frame are noted
 * before the budget is applied, so that it spares them. It is applied only in a frame that brings
 * a picture not yet listed, as the total cannot grow otherwise.
 */
#include "desktop/graphics/TextureBudget.h"

#include "engine/render/Texture.h"

#include <malloc.h>

#include <algorithm>
#include <utility>

using namespace engine;

namespace desktop {
namespace {

constexpr int FRAMES_BEFORE_TRIM = 2;

} // namespace

void TextureBudget::MakeRoomFor(const DrawList& list, int halvings) {
    if (std::exchange(loadedHalvings, halvings) != halvings)
        UnloadAll();
    ++frame;
    for (const DrawList::Batch& batch : list.Batches()) {
        NoteUse(batch.texture);
        NoteUse(batch.secondTexture);
    }
    for (const Texture* texture : list.CoveredTextures())
        NoteUse(texture);
    if (frame == lastLoadFrame)
        UnloadOldest();
    // Decoding leaves megabytes free in the middle of the heap, which only this gives back to the system.
    if (frame == lastLoadFrame + FRAMES_BEFORE_TRIM)
        malloc_trim(0);
}

void TextureBudget::UnloadAll() {
    for (const Entry& entry : loaded)
        if (entry.texture)
            entry.texture->Unload();
    loaded.clear();
}

void TextureBudget::NoteUse(const Texture* texture) {
    if (!texture)
        return;
    const auto known = std::ranges::find(loaded, texture, [](const Entry& entry) { return entry.texture.Get(); });
    if (known != loaded.end()) {
        known->lastFrame = frame;
    } else {
        loaded.push_back({const_cast<Texture*>(texture), frame}); // a handle is never to a constant
        lastLoadFrame = frame;
    }
}

void TextureBudget::UnloadOldest() {
    std::erase_if(loaded, [](const Entry& entry) { return !entry.texture; });
    std::ranges::stable_sort(loaded, std::greater(), &Entry::lastFrame);
    int pixels = 0;
    std::erase_if(loaded, [&](const Entry& entry) {
        // Summed from the latest used down, unloaded ones included: with 24 million allowed and
        // three pictures of 10 million, the third reaches 30 million and goes, unless this frame
        // uses it.
        pixels += entry.texture->Width() * entry.texture->Height();
        const bool isSpare = pixels > allowedPixels && entry.lastFrame != frame;
        if (isSpare)
            entry.texture->Unload();
        return isSpare;
    });
}

} // namespace desktop
