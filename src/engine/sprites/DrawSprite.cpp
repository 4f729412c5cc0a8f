/*
 * Adds one sprite to a draw list in one of three ways. A sprite with a gradient becomes a stack of
 * coloured bands without a texture; the others use their page's material, with the outline's
 * triangles if there are any and a plain quad if not.
 */
#include "engine/sprites/DrawSprite.h"

#include "engine/render/DrawList.h"

namespace engine {
namespace {

// Two triangles between each stop and the next, whose left and right points are 2i and 2i + 1.
constexpr auto GRADIENT_TRIANGLES = [] {
    std::array<std::uint16_t, 6 * (MOST_GRADIENT_STOPS - 1)> triangles{};
    // For i = 1 the six indices are 2, 3, 4, 4, 3, 5: the band between the second and third stops.
    for (std::size_t i = 0; i + 1 < MOST_GRADIENT_STOPS; ++i)
        for (std::size_t k = 0; k < 6; ++k)
            triangles[6 * i + k] = static_cast<std::uint16_t>(2 * i + std::array{0, 1, 2, 2, 1, 3}[k]);
    return triangles;
}();

void DrawGradient(DrawList& list, const SpriteRef& sprite, const SpriteDefinition& picture, const Matrix& toWorld,
                  Color32 color) {
    const Material& untextured = *sprite.atlas->MaterialOf({.page = -1}); // of no page, so with no picture
    const std::vector<Gradient::Stop>& stops = picture.gradient->stops;
    const std::size_t count = std::min(stops.size(), MOST_GRADIENT_STOPS);
    // One stop spans no band, so nothing is drawn.
    if (count < 2)
        return;
    const Rect& area = picture.area;
    std::array<Vertex, 2 * MOST_GRADIENT_STOPS> points;
    for (std::size_t i = 0; i < count; ++i) {
        // Stops count down from the top while y points up: in an area from 0 to 10, a stop at 0.25
        // lies at 7.5.
        const float y = area.Max().y - stops[i].time * area.height;
        const Color32 tinted = Color32::From(stops[i].color) * color;
        points[2 * i] = {toWorld.TransformPoint(Vector2(area.x, y)), {}, tinted, {}};
        points[2 * i + 1] = {toWorld.TransformPoint(Vector2(area.Max().x, y)), {}, tinted, {}};
    }
    list.Add(untextured, std::span(points).first(2 * count), std::span(GRADIENT_TRIANGLES).first(6 * (count - 1)));
}

} // namespace

void DrawSprite(DrawList& list, const SpriteRef& sprite, const Matrix& toWorld, Color32 color) {
    const SpriteDefinition* picture = sprite.Definition();
    if (!picture)
        return;
    if (picture->gradient) {
        DrawGradient(list, sprite, *picture, toWorld, color);
        return;
    }
    // The atlas keeps a reference in its cache, so the material outlives the one returned here.
    const Material& material = *sprite.atlas->MaterialOf(*picture);
    const SpriteOutline& outline = picture->outline;
    // The outline is also empty when SpriteOutline::Of rejected the shape, and the whole quad is
    // drawn then.
    if (outline.points.empty())
        list.AddSpread(material, QUAD_CORNERS, QUAD_TRIANGLES, picture->area, picture->uv, toWorld, color);
    else
        list.AddSpread(material, outline.points, outline.triangles, picture->area, picture->uv, toWorld, color);
}

} // namespace engine
