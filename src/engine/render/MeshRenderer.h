#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class Material;

// Draws a mesh that another component builds. A copy of the object starts without one.
class MeshRenderer : public Renderer {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) const override;

    std::shared_ptr<Mesh> mesh;
    Ref<Material> material;
};

} // namespace engine
