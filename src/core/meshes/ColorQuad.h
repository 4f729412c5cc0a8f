#pragma once

#include "core/meshes/Quad.h"

// A rectangle of one colour. It is not drawn while it is too faint or too small to see.
class ColorQuad : public Quad {
public:
    static void Describe(engine::Fields<ColorQuad>& fields);

    engine::Color TintColor() const { return tintColor; }
    void SetTintColor(engine::Color color);

protected:
    void Build(engine::Mesh& mesh) override;

private:
    engine::Color tintColor;
};
