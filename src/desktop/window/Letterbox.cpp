/*
 * Fits a virtual screen of fixed width into a window by one uniform scale, and maps window points
 * back through the same rectangle.
 */
#include "desktop/window/Letterbox.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace desktop {
namespace {

constexpr float SCREEN_WIDTH = 2208;
constexpr float SQUAREST_ASPECT = 4.0f / 3;
constexpr float WIDEST_ASPECT = 19.5f / 9;

} // namespace

Vector2 Letterbox::ScreenSizeFor(Vector2 windowSize) {
    // A 1920x1080 window gives 2208x1242; a square one is held at 4:3, so 1656 high.
    return {SCREEN_WIDTH,
            std::round(SCREEN_WIDTH / Clamp(windowSize.x / windowSize.y, SQUAREST_ASPECT, WIDEST_ASPECT))};
}

Rect Letterbox::Area() const {
    const Vector2 size = screenSize * std::min(windowSize.x / screenSize.x, windowSize.y / screenSize.y);
    const Vector2 corner = (windowSize - size) / 2;
    return {corner.x, corner.y, size.x, size.y};
}

Vector2 Letterbox::ToScreen(Vector2 point) const {
    const Rect area = Area();
    // The factor is the inverse of Area's scale.
    return (Vector2(point.x, windowSize.y - point.y) - area.Min()) * (screenSize.x / area.width);
}

} // namespace desktop
