/*
 * Measures a mesh once with its scale divided out, then sets the object's local scale to reach a
 * wanted size.
 */
#include "ui/sizing/MeshSizeSetter.h"

#include "engine/scene/SceneObject.h"
#include "ui/sprites/spxBaseMesh.h"

#include <cmath>

using namespace engine;

namespace {

float Unscaled(float size, float scale) {
    return std::abs(scale) > 0 ? size / std::abs(scale) : size;
}

} // namespace

Vector3 MeshDimensions::Get(Ref<Renderer> renderer, Ref<Transform> transform) {
    // Zero means not measured, so a failed attempt is repeated, while a found size is kept
    // whatever renderer is passed later.
    if (measured != Vector3())
        return measured;
    if (!renderer) {
        const Ref<spxBaseMesh> builder = transform->GetComponent<spxBaseMesh>();
        renderer = builder ? Ref<Renderer>(builder->CachedRenderer()) : transform->GetComponent<Renderer>();
    }
    if (renderer) {
        const Vector3 size = renderer->WorldBounds().size;
        const Vector3 scale = transform->WorldScale();
        // A world size of 6 at scale -2 gives 3; an axis with zero scale keeps its world size.
        measured = {Unscaled(size.x, scale.x), Unscaled(size.y, scale.y), Unscaled(size.z, scale.z)};
    }
    return measured;
}

void MeshSizeSetter::Describe(Fields<MeshSizeSetter>& fields) {
    fields.Add("maskMeshRenderer", &MeshSizeSetter::maskMeshRenderer);
}

void MeshSizeSetter::SetBounds(Vector2 size, float scaleFactor) {
    const Vector3 mesh = CachedMeshDimensions();
    // A mesh without width or height leaves the scale alone, avoiding a division by zero.
    // Otherwise a 2 by 4 mesh asked to be 6 by 6 is scaled by 3 and 1.5.
    if (mesh.x != 0 && mesh.y != 0)
        GetTransform()->SetLocalScale(Vector3(size.x / mesh.x, size.y / mesh.y, GetTransform()->LocalScale().z) *
                                      scaleFactor);
}
