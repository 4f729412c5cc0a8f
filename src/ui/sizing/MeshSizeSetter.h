#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Renderer;
}

// A renderer's size in the space of a transform, measured when first asked for.
class MeshDimensions {
public:
    // Without a renderer the transform's own is taken; zero when it has none.
    engine::Vector3 Get(engine::Ref<engine::Renderer> renderer, engine::Ref<engine::Transform> transform);

private:
    engine::Vector3 measured;
};

// Scales its object so that its mesh has a given size.
class MeshSizeSetter : public engine::Component {
public:
    static void Describe(engine::Fields<MeshSizeSetter>& fields);

    void SetBounds(engine::Vector2 size, float scaleFactor = 1);
    engine::Vector3 CachedMeshDimensions() { return cachedMeshDimensions.Get(maskMeshRenderer, GetTransform()); }

private:
    engine::Ref<engine::Renderer> maskMeshRenderer;

    MeshDimensions cachedMeshDimensions;
};
