#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

#include <vector>

namespace engine {

// A 3D box that a finger can pick.
class BoxCollider : public Component {
public:
    static void Describe(Fields<BoxCollider>& fields);

    // The nearest enabled box along the ray, whatever the draw order; of equally near ones, the last enabled.
    static Ref<BoxCollider> Pick(const Ray& ray, float maxDistance, Layer mask = Layer::All);
    // Every enabled box along the ray, the nearest first.
    static std::vector<Ref<BoxCollider>> PickAll(const Ray& ray, float maxDistance, Layer mask = Layer::All);

    Bounds WorldBounds() const;

    Vector3 center;
    Vector3 size = Vector3::One();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The direction has length 1. Nothing for a miss.
    std::optional<float> DistanceAlong(const Ray& ray) const;
};

} // namespace engine
