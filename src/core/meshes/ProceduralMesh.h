#pragma once

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

// A component that builds its picture in code. It gives its object a MeshRenderer if that has none.
class ProceduralMesh : public engine::Component {
protected:
    // With a mesh and a material that are this object's alone.
    engine::MeshRenderer& OwnRenderer();

    void OnDestroy() override;

private:
    engine::Ref<engine::MeshRenderer> renderer;
    engine::Ref<engine::Material> material;
};
