/*
 * Widens a shape given as pixel shares, and fills its holes.
 */
#include "art/Coverage.h"

#include "engine/math/Scalar.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace bake {

bool Coverage::IsOnContour(int x, int y) const {
    // Beyond the edges counts as 0, so a shape cut off by the grid has a contour there.
    return At(x, y) > 0 && std::min({At(x, y), At(x - 1, y), At(x + 1, y), At(x, y - 1), At(x, y + 1)}) < 1;
}

void Coverage::AddDisc(int centerX, int centerY, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            if (!Contains(centerX + dx, centerY + dy))
                continue;
            float& share = At(centerX + dx, centerY + dy);
            // With radius 2, a pixel 2 away gets 0.5. Taking the larger share lets discs overlap
            // without adding up.
            share = std::max(share, Clamp01(radius + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy))));
        }
    }
}

Coverage Coverage::Grown(float radius) const {
    Coverage grown = *this;
    // Reads this and writes to grown, so that new discs don't start discs of their own.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (IsOnContour(x, y))
                grown.AddDisc(x, y, radius + At(x, y) - 0.5f); // a half-covered pixel has the contour in its middle
    return grown;
}

Coverage Coverage::WithoutHoles() const {
    Coverage filled(width, height);
    std::ranges::fill(filled.shares, 1.0f);
    std::vector<std::pair<int, int>> outside{{0, 0}};
    while (!outside.empty()) {
        const auto [x, y] = outside.back();
        outside.pop_back();
        // Pixels start at 1 and take the shape's share when reached. One that already agrees was
        // visited, or is solid and stops the flood.
        if (!Contains(x, y) || filled.At(x, y) == At(x, y))
            continue;
        filled.At(x, y) = At(x, y);
        outside.insert(outside.end(), {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}});
    }
    return filled;
}

} // namespace bake
