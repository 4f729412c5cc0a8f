/*
 * Adds components to scene objects and searches the tree for them. The path, an inherited layer
 * and pending destruction are worked out on each call by climbing the parents, so moving an object
 * leaves nothing stale. Activity is stored instead, and changes to it go through the Scene, which
 * also runs the hooks.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Scene.h"

namespace engine {

Ref<SceneObject> SceneObject::Create(std::string name, Ref<Transform> parent) {
    Scene& scene = Scene::Current();
    SceneObject& object = scene.CreateObject(std::move(name), parent.Get(), false);
    scene.RefreshActivity(object);
    return &object;
}

std::string SceneObject::Path() const {
    return transform->parent ? transform->parent->owner->Path() + '/' + name : name;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(isActiveSelf, active) != active)
        Scene::Current().RefreshActivity(*this);
}

bool SceneObject::IsBeingDestroyed() const {
    // Destroy at first flags just the object it was given, so descendants learn of it from their
    // ancestors.
    return isBeingDestroyed || (transform->parent && transform->parent->owner->IsBeingDestroyed());
}

Layer SceneObject::GetLayer() const {
    if (layer != Layer::None)
        return layer;
    return transform->parent ? transform->parent->owner->GetLayer() : Layer::World;
}

Component& SceneObject::AddComponent(const RecordType& type) {
    std::unique_ptr<Object> object = type.CreateObject();
    if (!dynamic_cast<Component*>(object.get()))
        throw std::logic_error(type.Name() + " is not a component");
    Component& component = *components.emplace_back(static_cast<Component*>(object.release()));
    component.owner = this;
    // The owner must be set by now, as Refresh reads its activity and may run Awake and OnEnable.
    Scene::Current().Refresh(component);
    return component;
}

Component* SceneObject::FindComponent(Test test, Reach reach, std::vector<Component*>* all) const {
    for (const auto& component : components) {
        if (!test(*component))
            continue;
        if (!all)
            return component.get();
        all->push_back(component.get());
    }
    if (reach == Reach::Self)
        return nullptr;
    if (reach == Reach::Parents)
        return transform->parent ? transform->parent->owner->FindComponent(test, reach, all) : nullptr;

    for (const Ref<Transform>& child : transform->children) {
        const SceneObject& object = *child->owner;
        // Tests isActiveSelf and not the hierarchy flag, so the search also works inside templates
        // and below an inactive start, which is itself not tested.
        if (reach == Reach::ActiveChildren && (!object.isActiveSelf || object.isBeingDestroyed))
            continue;
        // When gathering into a list the result is null, so the walk goes on through everything in
        // reach.
        if (Component* found = object.FindComponent(test, reach, all))
            return found;
    }
    return nullptr;
}

} // namespace engine
