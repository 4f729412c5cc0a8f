// Destroying disables at once; OnDestroy and the freeing wait for the end of the frame. A child that is taken out of a
// destroyed object before then survives it.

#include "engine/scene/Scene.h"

namespace engine {

void Destroy(Handle objectOrComponent) {
    Scene& scene = Scene::Current();
    if (auto* object = dynamic_cast<SceneObject*>(objectOrComponent.GetObject()))
        scene.MarkForDestruction(*object);
    else if (auto* component = dynamic_cast<Component*>(objectOrComponent.GetObject()))
        scene.MarkForDestruction(*component);
}

void Scene::MarkForDestruction(SceneObject& object) {
    if (object.isTemplate)
        throw std::logic_error("Cannot destroy the template " + object.Path());
    if (std::exchange(object.isBeingDestroyed, true))
        return;
    markedObjects.emplace_back(&object);
    RefreshActivity(object);
}

void Scene::MarkForDestruction(Component& component) {
    if (component.owner->isTemplate || &component == component.owner->transform)
        throw std::logic_error("Cannot destroy the " + component.GetType().Name() + " of " + component.owner->Path());
    if (std::exchange(component.isBeingDestroyed, true))
        return;
    markedComponents.emplace_back(&component);
    component.StopAllRoutines();
    EnableOrDisable(component);
}

void Scene::End(Component& component) {
    component.isBeingDestroyed = true;
    if (!std::exchange(component.hasEnded, true) && component.hasAwoken)
        RunGuarded([&] { component.OnDestroy(); });
}

void Scene::End(SceneObject& object) {
    object.isBeingDestroyed = true;
    for (std::size_t i = 0; i < object.components.size(); ++i)
        End(*object.components[i]);
    const std::vector<Ref<Transform>> children = object.transform->children;
    for (const Ref<Transform>& child : children)
        if (child->parent == object.transform)
            End(*child->owner);
}

void Scene::Free(SceneObject& object) {
    while (!object.transform->children.empty())
        Free(*object.transform->children.back()->owner);
    object.transform->Detach();
    const std::size_t index = object.sceneIndex;
    objects[index].swap(objects.back());
    objects[index]->sceneIndex = index;
    objects.pop_back();
}

void Scene::DestroyMarked() {
    // Every hook runs, and may mark more, before anything is freed.
    std::size_t componentsEnded = 0;
    std::size_t objectsEnded = 0;
    while (componentsEnded < markedComponents.size() || objectsEnded < markedObjects.size()) {
        if (componentsEnded < markedComponents.size())
            End(*markedComponents[componentsEnded++]);
        else
            End(*markedObjects[objectsEnded++]);
    }

    for (const Ref<Component>& component : markedComponents)
        std::erase_if(component->owner->components, [gone = component.Get()](auto& c) { return c.get() == gone; });
    for (const Ref<SceneObject>& object : markedObjects)
        if (object)
            Free(*object);
    markedComponents.clear();
    markedObjects.clear();
}

// Newest root first, so that the managers see the rest go. Whatever the hooks create meanwhile goes without hooks.
void Scene::DestroyEverything() {
    const std::vector<Ref<Transform>> newestFirst(roots.rbegin(), roots.rend());
    for (const Ref<Transform>& root : newestFirst)
        MarkForDestruction(*root->owner);
    DestroyMarked();
    running.clear();
    roots.clear();
    objects.clear();
}

} // namespace engine
