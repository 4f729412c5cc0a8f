/*
 * Creates scene objects and keeps their components' state in line with the activity flags. A
 * change goes through RefreshActivity: PropagateActivity rewrites the flags down the subtree and
 * pushes the affected components on changed, then RefreshChanged wakes those that are due before
 * it enables or disables them. Refresh does the last two steps for a single component. Enabled
 * components join running, which the steps of a frame walk, and before their first Start
 * waitingToStart as well.
 */
#include "engine/scene/Scene.h"

#include "engine/assets/Resources.h"
#include "engine/base/WorldLocal.h"
#include "engine/scene/RoutineRunner.h"

#include <algorithm>

namespace engine {

namespace {

WorldLocal<Scene> currentScene;

Ref<SceneObject> FindActive(const std::vector<Ref<Transform>>& transforms, std::string_view name) {
    for (const Ref<Transform>& transform : transforms) {
        const Ref<SceneObject> object = transform->Owner();
        // An inactive object hides its whole subtree, since nothing below it can be active. With
        // active roots A and X, where A has an active child X, the child is found first.
        if (!object->IsActiveInHierarchy())
            continue;
        if (object->Name() == name)
            return object;
        if (const Ref<SceneObject> found = FindActive(transform->Children(), name))
            return found;
    }
    return {};
}

} // namespace

Scene& Scene::Current() {
    return *currentScene;
}

Ref<SceneObject> Scene::Load(std::string_view path) {
    const Ref<SceneObject> scene = Resources::Load<SceneObject>(path);
    if (!scene)
        throw std::runtime_error("The content has no scene " + std::string(path));
    return Instantiate(scene);
}

Ref<SceneObject> Scene::Find(std::string_view name) const {
    return FindActive(roots, name);
}

int Scene::ObjectCount() const {
    return static_cast<int>(std::ranges::count(objects, false, &SceneObject::isTemplate));
}

SceneObject& Scene::CreateTemplateObject(std::string name, Transform* parent) {
    return CreateObject(std::move(name), parent, true);
}

SceneObject& Scene::CreateObject(std::string name, Transform* parent, bool isTemplate) {
    // Keeps each tree wholly template or wholly live. RefreshActivity relies on it, as it looks at
    // isTemplate only for a root.
    if (parent && parent->owner->isTemplate != isTemplate)
        throw std::logic_error("Cannot create " + name + " inside the template " + parent->owner->Path());
    SceneObject& object =
        *objects.emplace_back(static_cast<SceneObject*>(TypeOf<SceneObject>().CreateObject().release()));
    object.name = std::move(name);
    object.isTemplate = isTemplate;
    object.sceneIndex = objects.size() - 1;
    object.transform = object.AddComponent<Transform>().Get();
    object.transform->Attach(parent);
    return object;
}

void Scene::RefreshActivity(SceneObject& object) {
    const Transform* parent = object.transform->parent;
    const std::size_t first = changed.size();
    PropagateActivity(object, parent ? parent->owner->isActiveInHierarchy : !object.isTemplate);
    RefreshChanged(first);
}

void Scene::Refresh(Component& component) {
    AwakeIfDue(component);
    EnableOrDisable(component);
}

// No hook runs in here, so by the time the first one does, every flag is already true.
void Scene::PropagateActivity(SceneObject& object, bool isParentActive) {
    const bool isActive = isParentActive && object.isActiveSelf && !object.isBeingDestroyed;
    // With an unchanged flag the subtree is already right, because a child depends only on this
    // flag and its own.
    if (std::exchange(object.isActiveInHierarchy, isActive) == isActive)
        return;
    for (const auto& component : object.components) {
        if (!isActive)
            component->StopAllRoutines();
        if (component.get() != object.transform)
            changed.push_back(component.get());
    }
    for (const Ref<Transform>& child : object.transform->children)
        PropagateActivity(*child->owner, isActive);
}

// Each step looks at the flags afresh, so it does not matter what the hooks before it have done.
void Scene::RefreshChanged(std::size_t first) {
    // Hooks may refresh other objects meanwhile, which push above end and cut back to it. The
    // vector can reallocate then, hence the indices.
    const std::size_t end = changed.size();
    for (std::size_t i = first; i < end; ++i)
        AwakeIfDue(*changed[i]);
    for (std::size_t i = first; i < end; ++i)
        EnableOrDisable(*changed[i]);
    changed.resize(first);
}

void Scene::AwakeIfDue(Component& component) {
    if (component.hasAwoken || component.isBeingDestroyed || !component.owner->isActiveInHierarchy)
        return;
    // hasAwoken is set first so that a refresh from within Awake does not run it again, and
    // isAwakening keeps that refresh from enabling the component too early.
    component.hasAwoken = component.isAwakening = true;
    RunGuarded([&] { component.Awake(); });
    component.isAwakening = false;
}

void Scene::EnableOrDisable(Component& component) {
    const bool shouldRun = component.hasAwoken && !component.isAwakening && component.IsActiveAndEnabled();
    if (std::exchange(component.isRunning, shouldRun) == shouldRun)
        return;

    if (!shouldRun) {
        // Only nulled, as a frame step may be walking running by index; TidyRunning closes the
        // gap.
        running[component.runningIndex] = nullptr;
        hasGaps = true;
        ++component.disableCount;
        return RunGuarded([&] { component.OnDisable(); });
    }
    component.runningIndex = static_cast<std::uint32_t>(running.size());
    running.push_back(&component);
    // Disabling and enabling before the first Start can list a component twice; RunStarts still
    // starts it once.
    if (!component.hasStarted)
        waitingToStart.emplace_back(&component);
    hasNewcomers = true;
    RunGuarded([&] { component.OnEnable(); });
}

} // namespace engine
