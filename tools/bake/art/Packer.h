#pragma once

#include "Job.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

namespace bake {

// Large enough for the interface's sprites to share one page, and so one draw call; any driver of ours takes it.
constexpr int PAGE_SIDE = 4096;
// Around each picture, so that filtering does not reach its neighbours even when it is drawn small.
constexpr int PADDING = 4;
constexpr int LONGEST_PICTURE_SIDE = PAGE_SIDE - 2 * PADDING;

// Its padding repeats its edge, or along a tiled axis continues from the opposite edge.
struct Picture {
    engine::Image image;
    bool tilesX = false;
    bool tilesY = false;
};

struct Packing {
    struct Place {
        int page = 0;
        engine::Rect uv;
    };

    std::vector<engine::Image> pages;
    std::vector<Place> places; // one for each picture

    // Adds the pages as textures beside a resource, and returns the list of their paths.
    engine::DataNode AddPages(const std::string& resourcePath, Outputs& outputs) const;
};

// Onto few and small pages.
Packing Pack(const std::vector<Picture>& pictures);

engine::DataNode RectNode(const engine::Rect& rect);

} // namespace bake
