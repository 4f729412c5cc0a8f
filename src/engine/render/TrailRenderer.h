#pragma once

#include "engine/math/Gradient.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/sprites/SpriteAtlas.h"

namespace engine {

// A ribbon along the way its object has come. It starts at the object and ends at the oldest point; widths are in
// world units, whatever the object's scale.
class TrailRenderer : public Renderer {
public:
    static void Describe(Fields<TrailRenderer>& fields);

    void Clear() { points.clear(); }
    // True while any of the ribbon is left.
    bool HasRibbon() const { return points.size() > 1; }

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) const override;

    float time = 0.5f; // seconds that a point lasts
    float startWidth = 20;
    float endWidth = 0;
    float minVertexDistance = 12;
    Gradient color;
    SpriteRef sprite; // stretched along the ribbon, its left edge at the start; without one the ribbon is plain
    bool isAdditive = false;
    bool isEmitting = true;

protected:
    void LateUpdate() override;
    void OnDisable() override { Clear(); }

private:
    struct Point {
        Vector3 position;
        float age = 0;
    };

    void Follow(Vector3 position);
    void DropExpired();
    std::array<Vertex, 2> CrossSection(std::size_t index, float along, const Rect& uv) const;

    std::vector<Point> points; // the oldest first; the last one moves with the object
    mutable Material plain;
};

} // namespace engine
