/*
 * Builds the rectangle from two upright edges and keeps its colour in the material, so that a new
 * tint needs no rebuild.
 */
#include "core/meshes/ColorQuad.h"

#include <algorithm>

using namespace engine;

namespace {
constexpr float LEAST_VISIBLE = 0.01f;
}

void ColorQuad::Describe(Fields<ColorQuad>& fields) {
    fields.Base<Quad>();
    fields.Add("tintColor", &ColorQuad::tintColor);
}

void ColorQuad::SetTintColor(Color color) {
    MeshRenderer& shown = OwnRenderer();
    shown.material->color = tintColor = color;
    const Vector2 totalScale = Scale() * SizeMultiplier();
    shown.SetEnabled(std::min({color.a, totalScale.x, totalScale.y}) > LEAST_VISIBLE &&
                     std::min(Size().x, Size().y) > 0);
}

void ColorQuad::Build(Mesh& mesh) {
    AddLine(mesh, {0, 0}, {0, 1});
    AddLine(mesh, {1, 0}, {1, 1});
    // Each rebuild comes through here, since a new size or scale can change whether it is shown.
    SetTintColor(tintColor);
}
