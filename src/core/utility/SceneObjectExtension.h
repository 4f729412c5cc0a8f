#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace SceneObjectExtension {

// These three see inactive objects too, and accept none.
template <class T>
engine::Ref<T> FindComponentInChildren(engine::Ref<engine::SceneObject> object) {
    return object ? object->GetComponentInChildren<T>(true) : nullptr;
}

template <class T>
void FindComponentsInChildren(engine::Ref<engine::SceneObject> object, std::vector<engine::Ref<T>>& list) {
    if (object)
        for (const engine::Ref<T>& component : object->GetComponentsInChildren<T>(true))
            list.push_back(component);
}

template <class T>
engine::Ref<T> FindComponentInParent(engine::Ref<engine::SceneObject> object) {
    return object ? object->GetComponentInParent<T>() : nullptr;
}

// On the nearest active ancestor that has one; never on the object itself.
template <class T>
engine::Ref<T> GetComponentOnlyInParent(engine::Ref<engine::SceneObject> object) {
    for (engine::Ref<engine::Transform> above = object->GetTransform()->Parent(); above; above = above->Parent())
        if (const engine::Ref<T> found = above->GetComponent<T>(); found && above->Owner()->IsActiveInHierarchy())
            return found;
    return nullptr;
}

// Fills an empty reference with the object's T, which is added if need be.
template <class T>
engine::Ref<T> GetRequiredComponent(engine::Ref<engine::SceneObject> object, engine::Ref<T>& component) {
    if (!component)
        component = object->GetOrAddComponent<T>();
    return component;
}

void SetLayerRecursively(engine::Ref<engine::SceneObject> object, engine::Layer newLayer);
void SetSortingLayerRecursively(engine::Ref<engine::SceneObject> object, engine::SortingLayer newLayer);

} // namespace SceneObjectExtension
