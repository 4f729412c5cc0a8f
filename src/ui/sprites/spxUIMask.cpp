/*
 * Builds a quad that writes only a depth mask, and keeps a box collider in step with it. Both take
 * their shape from Area() and lie at -depth.
 */
#include "ui/sprites/spxUIMask.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void spxUIMask::Describe(Fields<spxUIMask>& fields) {
    fields.Add("size", &spxUIMask::size);
    fields.Add("anchor", &spxUIMask::anchor);
    fields.Add("depth", &spxUIMask::depth);
    fields.Add("createBoxCollider", &spxUIMask::createBoxCollider);
    fields.Base<spxBaseMesh>();
}

void spxUIMask::Awake() {
    spxBaseMesh::Awake();
    // The collider has to be matched to the loaded fields once, as SetSize() may not be called.
    UpdateCollider();
}

void spxUIMask::SetSize(Vector2 newSize) {
    Change(size, newSize);
    UpdateCollider();
}

void spxUIMask::Build(Mesh& mesh) {
    mesh.AddQuad(Area(), {}, {});
    for (Vector3& vertex : mesh.vertices)
        vertex.z = -depth;
}

Ref<Material> spxUIMask::WantedMaterial() {
    // One material serves all masks, since nothing in it differs between them. A change to it
    // would show in each of them.
    static Ref<Material> shared;
    if (!shared) {
        shared = Resources::Create<Material>();
        shared->blend = Blend::DepthMask;
    }
    return shared;
}

Rect spxUIMask::Area() const {
    return spxBaseSprite::AnchoredBox(size, anchor);
}

void spxUIMask::UpdateCollider() {
    // With the flag off, a collider already on the object is removed, so the mask takes no
    // touches.
    if (!createBoxCollider)
        return Destroy(GetComponent<BoxCollider>());
    BoxCollider& collider = *Owner()->GetOrAddComponent<BoxCollider>();
    collider.center = {Area().Center(), -depth};
    // Almost flat, so that the collider lies at the depth of the quad.
    collider.size = {size, 0.0002f};
}
