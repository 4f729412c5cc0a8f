/*
 * Keeps a tree of transforms and works out their place in the world from their local values. Each
 * setter stores a local value and, if it changed, marks this transform and its descendants stale;
 * the matrix is rebuilt only when LocalToWorld is next asked for it, parents first. World setters
 * turn their argument into a local value through the parent. Moving in the tree is Detach followed
 * by Attach, and a transform without a parent stands in the scene's list of roots unless it
 * belongs to a template.
 */
#include "engine/scene/Transform.h"

#include "engine/base/Text.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

namespace {

// A rotation as it appears through a parent's mirrored axes.
Quaternion Mirrored(Quaternion q, Vector3 scale) {
    const Vector3 sign{Sign(scale.x), Sign(scale.y), Sign(scale.z)};
    // Under a scale of (-1, 1, 1) y and z change sign, so a turn of 30 degrees about z becomes one
    // of -30. With signs of 1 and -1 a second pass undoes the first, which SetRotation relies on.
    return {q.x * sign.y * sign.z, q.y * sign.x * sign.z, q.z * sign.x * sign.y, q.w};
}

// A flattened parent says nothing about the child's scale, which then stays as it is.
float ScaleUnder(float parentScale, float worldScale, float localScale) {
    // A world scale of 3 under a parent of 2 gives 1.5. A world scale of 0 may come from the old
    // parent alone, so it must not be written into the child.
    return parentScale == 0 || worldScale == 0 ? localScale : worldScale / parentScale;
}

} // namespace

void Transform::SetLocalPosition(Vector3 position) {
    if (std::exchange(localPosition, position) != position)
        Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    const Quaternion unit = rotation.Normalized();
    if (std::exchange(localRotation, unit) != unit)
        Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (std::exchange(localScale, scale) != scale)
        Invalidate();
}

void Transform::ResetLocal() {
    SetLocalPosition({});
    SetLocalRotation({});
    SetLocalScale(Vector3::One());
}

Quaternion Transform::Rotation() const {
    return parent ? parent->Rotation() * Mirrored(localRotation, parent->WorldScale()) : localRotation;
}

Vector3 Transform::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    const Quaternion unit = rotation.Normalized();
    SetLocalRotation(parent ? Mirrored(parent->Rotation().Inverse() * unit, parent->WorldScale()) : unit);
}

const Matrix& Transform::LocalToWorld() const {
    if (isStale) {
        const Matrix local = Matrix::Compose(localPosition, localRotation, localScale);
        localToWorld = parent ? parent->LocalToWorld() * local : local;
        isStale = false;
        // Counts rebuilds, not changes: several changes between two readings raise it once.
        ++version;
    }
    return localToWorld;
}

std::uint32_t Transform::Version() const {
    // A pending change is counted only by the rebuild, so that comes first.
    LocalToWorld();
    return version;
}

void Transform::SetParent(Ref<Transform> newParent, bool keepWorld) {
    Transform* const target = newParent.Get();
    if (target == parent)
        return;
    // IsChildOf is true for the transform itself too, so this rules out every loop in the tree.
    if (target && (target->IsChildOf(this) || target->owner->isTemplate != owner->isTemplate))
        throw std::logic_error("Cannot put " + owner->Path() + " under " + target->owner->Path());

    // Read before Detach, while the old parent still counts.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    Detach();
    Attach(target);
    if (keepWorld) {
        const Vector3 outer = parent ? parent->WorldScale() : Vector3::One();
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale({ScaleUnder(outer.x, scale.x, localScale.x), ScaleUnder(outer.y, scale.y, localScale.y),
                       ScaleUnder(outer.z, scale.z, localScale.z)});
    }
    Scene::Current().RefreshActivity(*owner);
}

Ref<Transform> Transform::Find(std::string_view path) const {
    Ref<Transform> found = this;
    for (const std::string_view name : Split(path, '/')) {
        const auto child = std::ranges::find(found->children, name, &Transform::Name);
        if (child == found->children.end())
            return {};
        found = *child;
    }
    return found;
}

bool Transform::IsChildOf(Ref<Transform> ancestor) const {
    return this == ancestor.Get() || (parent && parent->IsChildOf(ancestor));
}

int Transform::SiblingIndex() const {
    const std::vector<Ref<Transform>>& siblings = parent ? parent->children : Scene::Current().roots;
    return static_cast<int>(std::ranges::find(siblings, Ref<Transform>(this)) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Ref<Transform>>& siblings = parent ? parent->children : Scene::Current().roots;
    std::erase(siblings, Ref<Transform>(this));
    // The upper limit is the size without this one: in A, B, C, moving A to 2 leaves B, C and then
    // gives B, C, A.
    siblings.emplace(siblings.begin() + ClampInt(index, 0, static_cast<int>(siblings.size())), this);
}

void Transform::Invalidate() {
    // Descendants of a stale transform are stale already, so the walk can stop here.
    if (std::exchange(isStale, true))
        return;
    for (const Ref<Transform>& child : children)
        child->Invalidate();
}

void Transform::Attach(Transform* newParent) {
    parent = newParent;
    if (parent)
        parent->children.emplace_back(this);
    else if (!owner->isTemplate)
        Scene::Current().roots.emplace_back(this);
    Invalidate();
}

void Transform::Detach() {
    std::erase(parent ? parent->children : Scene::Current().roots, Ref<Transform>(this));
    parent = nullptr;
}

} // namespace engine
