#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

// Owns every scene object and template of the world, and runs their components' hooks.
class Scene {
public:
    static Scene& Current();

    // Instantiates a scene resource as a root object. Nothing is unloaded.
    Ref<SceneObject> Load(std::string_view path);

    const std::vector<Ref<Transform>>& Roots() const { return roots; }
    // The first active object of that name, depth first.
    Ref<SceneObject> Find(std::string_view name) const;
    // Searches every object, so this is for tools and tests rather than for each frame.
    template <class T>
    std::vector<Ref<T>> FindAll(bool includeInactive = false) const {
        std::vector<Ref<T>> all;
        for (const Ref<Transform>& root : roots)
            if (includeInactive || root->Owner()->IsActiveSelf())
                for (const Ref<T>& component : root->GetComponentsInChildren<T>(includeInactive))
                    all.push_back(component);
        return all;
    }
    // Templates not counted.
    int ObjectCount() const;

    // For the template loader.
    SceneObject& CreateTemplateObject(std::string name, Transform* parent);

private:
    friend class Component;
    friend class SceneObject;
    friend class Transform;
    friend class World;
    friend Object& InstantiateObject(const Object& original, Ref<Transform> parent);
    friend void Destroy(Handle objectOrComponent);

    class Copier;

    SceneObject& CreateObject(std::string name, Transform* parent, bool isTemplate);
    // Brings an object's subtree, or one component, in line with its flags, and runs the hooks that this calls for.
    void RefreshActivity(SceneObject& object);
    void Refresh(Component& component);
    void PropagateActivity(SceneObject& object, bool isParentActive);
    void RefreshChanged(std::size_t first);
    void AwakeIfDue(Component& component);
    void EnableOrDisable(Component& component);

    void MarkForDestruction(SceneObject& object);
    void MarkForDestruction(Component& component);
    void End(Component& component);
    void End(SceneObject& object);
    void Free(SceneObject& object);

    // The steps of a frame.
    void RunStarts();
    void RunUpdates();
    void RunAnimations();
    void RunLateUpdates();
    void RunImmediateGui();
    void RunCommits();
    void DestroyMarked();

    void NotifyPause(bool isPaused);
    void NotifyFocus(bool hasFocus);
    void NotifyQuit();
    void DestroyEverything();

    template <class Hook>
    void ForEachStarted(Hook hook);
    template <class Hook>
    void Notify(Hook hook);
    void TidyRunning();

    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<Ref<Transform>> roots;
    std::vector<Component*> running; // in update order; a disabled component leaves a null until the next tidying
    std::vector<Component*> changed; // a stack of those whose activity is being refreshed
    std::vector<Ref<Component>> waitingToStart;
    std::vector<Ref<Component>> waitingToCommit;
    std::vector<Ref<Component>> committing;
    std::vector<Ref<Component>> markedComponents;
    std::vector<Ref<SceneObject>> markedObjects;
    bool hasGaps = false;
    bool hasNewcomers = false;
};

} // namespace engine
