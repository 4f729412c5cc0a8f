/*
 * Draws only the filled part of a sprite's picture. Build() takes the amount from DrawnAmount()
 * and turns it into one strip or up to four pie wedges. Each shape is held in shares from 0 to 1,
 * so the same corners serve for the position in the picture's area and for the place in its uv
 * box.
 */
#include "ui/sprites/spxProgressBar.h"

#include <array>
#include <cmath>

using namespace engine;

namespace {

// A quarter filled less than this is left out, which also keeps empty quads from being added.
constexpr float LEAST_FILL = 0.001f;

// The shape of a fill is worked out in shares of the picture, from its bottom-left corner.
using Quad = std::array<Vector2, 4>;

// A pie about a pivot, made of quarters that each reach a corner of the picture.
struct Pie {
    Vector2 pivot;
    Vector2 reach;
    float startAngle;
    int quarters;
};

// Kept in the order of FillDirection from Radial90 on, because Build() finds its pie by that
// difference.
constexpr Pie PIES[] = {{{0, 0}, {1, 1}, 0, 1}, {{0.5f, 0}, {0.5f, 1}, 0, 2}, {{0.5f, 0.5f}, {0.5f, 0.5f}, 90, 4}};

Quad Strip(bool isHorizontal, float fill, bool invert) {
    const float from = invert ? 1 - fill : 0;
    const float to = from + fill;
    if (isHorizontal)
        return {{{from, 0}, {to, 0}, {to, 1}, {from, 1}}};
    return {{{0, from}, {1, from}, {1, to}, {0, to}}};
}

// Dividing by the longer component pushes the direction out to the edge of a square: at 45 degrees
// it becomes (1, 1), which reach then carries to a corner of the picture.
Vector2 Rim(const Pie& pie, float degrees) {
    const Vector2 direction = Direction(degrees);
    return pie.pivot + direction * pie.reach / std::max(std::abs(direction.x), std::abs(direction.y));
}

Quad Wedge(const Pie& pie, int quarter, float fill, bool invert) {
    const float turn = invert ? -90 : 90;
    const float start = pie.startAngle + (invert ? 90 * pie.quarters : 0) + turn * quarter;
    return {pie.pivot, Rim(pie, start), Rim(pie, start + turn * std::min(fill, 0.5f)), Rim(pie, start + turn * fill)};
}

} // namespace

void spxProgressBar::Describe(Fields<spxProgressBar>& fields) {
    fields.Base<spxSprite>();
    fields.Add("fillDirection", &spxProgressBar::fillDirection);
    fields.Add("fillAmount", &spxProgressBar::fillAmount);
    fields.Add("invert", &spxProgressBar::invert);
    fields.Add("rotated", &spxProgressBar::rotated);
}

// A strip that is rounded needs a picture, which Build() checks first. It ends on a whole unit:
// 0.505 of a width of 50 is 25.25, drawn as 25 (0.5), or as 26 (0.52) when inverted.
float spxProgressBar::DrawnAmount() const {
    const float fill = Clamp01(fillAmount);
    if (!IsStrip() || !IsRoundShiftEnabled())
        return fill;
    const Rect& area = CurrentSprite()->area;
    const float length = fillDirection == FillDirection::Horizontal ? area.width : area.height;
    return (invert ? std::ceil(fill * length) : std::floor(fill * length)) / length;
}

Vector3 spxProgressBar::SnapVertex(Vector3 vertex) const {
    if (!IsStrip())
        return spxSprite::SnapVertex(vertex);
    return Vector3(RoundToInt(vertex.x), RoundToInt(vertex.y), vertex.z) - TotalShift();
}

void spxProgressBar::Build(Mesh& mesh) {
    const SpriteDefinition* picture = CurrentSprite();
    if (!picture)
        return;
    const auto add = [&](const Quad& quad) {
        // The indices go in before the vertices, while the vertex count is still the index of this
        // quad's first corner.
        for (const int corner : {0, 1, 2, 2, 3, 0})
            mesh.triangles.push_back(static_cast<std::uint16_t>(mesh.vertices.size() + corner));
        for (const Vector2 share : quad) {
            mesh.vertices.emplace_back((picture->area.Min() + share * picture->area.Size()) * Scale().XY());
            mesh.uv.push_back(picture->uv.Min() +
                              (rotated ? Vector2(share.y, 1 - share.x) : share) * picture->uv.Size());
            mesh.colors.push_back(VertexColor());
        }
    };

    const float fill = DrawnAmount();
    if (IsStrip())
        return add(Strip(fillDirection == FillDirection::Horizontal, fill, invert));
    const Pie& pie = PIES[static_cast<int>(fillDirection) - static_cast<int>(FillDirection::Radial90)];
    // Each quarter gets what the earlier ones leave: Radial360 at 0.6 gives parts of 1, 1, 0.4 and
    // 0.
    for (int quarter = 0; quarter < pie.quarters; ++quarter)
        if (const float part = Clamp01(fill * pie.quarters - quarter); part >= LEAST_FILL)
            add(Wedge(pie, quarter, part, invert));
}
