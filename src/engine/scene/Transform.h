#pragma once

#include "engine/math/Matrix.h"
#include "engine/scene/Component.h"

namespace engine {

// Where a scene object is, and its place in the tree. Scales may be negative or zero. A smaller z is nearer.
class Transform final : public Component {
public:
    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    void SetLocalScale(Vector3 scale);
    // Zero position, no rotation, unit scale.
    void ResetLocal();

    Vector3 Position() const { return LocalToWorld().origin; }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    // The product of the scales up the tree: exact unless something is rotated under an uneven scale.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }

    const Matrix& LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().TransformPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return LocalToWorld().Inverse().TransformPoint(world); }
    // Differs from its last reading whenever this transform or an ancestor has changed since.
    std::uint32_t Version() const;

    Ref<Transform> Parent() const { return parent; }
    // Becomes the last child, or a root. Without keepWorld the local values stay, and so the object moves.
    void SetParent(Ref<Transform> newParent, bool keepWorld = true);
    // Copy the list before a loop that re-parents or creates children.
    const std::vector<Ref<Transform>>& Children() const { return children; }
    // By a path of names, "Plank/Text"; inactive children are found too.
    Ref<Transform> Find(std::string_view path) const;
    // True for itself as well.
    bool IsChildOf(Ref<Transform> ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

private:
    friend class Scene;
    friend class SceneObject;

    void Invalidate();
    void Attach(Transform* newParent);
    void Detach();

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::One();
    Transform* parent = nullptr;
    std::vector<Ref<Transform>> children;

    mutable Matrix localToWorld;
    mutable std::uint32_t version = 0;
    mutable bool isStale = true; // a stale transform has only stale descendants
};

} // namespace engine
