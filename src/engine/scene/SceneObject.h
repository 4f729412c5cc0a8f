#pragma once

#include "engine/data/Fields.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transform.h"

namespace engine {

// A named node of the scene, with a transform and components. Templates are trees of these too: they can be read
// and instantiated, but are never active.
class SceneObject final : public Object {
public:
    // An active, empty object at its parent's origin.
    static Ref<SceneObject> Create(std::string name, Ref<Transform> parent = {});

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    // "Root/Child/This", for messages.
    std::string Path() const;
    Ref<Transform> GetTransform() const { return transform; }

    bool IsActiveSelf() const { return isActiveSelf; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool active);
    bool IsTemplate() const { return isTemplate; }
    // From the Destroy of this object or an ancestor until the end of the frame.
    bool IsBeingDestroyed() const;

    // Its own layer, or the one it inherits.
    Layer GetLayer() const;
    void SetLayer(Layer newLayer) { layer = newLayer; }

    // On an active object the component wakes and is enabled before this returns.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(&AddComponent(TypeOf<T>()));
    }
    Component& AddComponent(const RecordType& type);
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    // T may be a base class or an interface. Searches go depth first and begin with this object.
    template <class T>
    Ref<T> GetComponent() const {
        return Cast<T>(FindComponent(&Is<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return Collect<T>(Reach::Self);
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return Cast<T>(FindComponent(&Is<T>, includeInactive ? Reach::AllChildren : Reach::ActiveChildren));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return Collect<T>(includeInactive ? Reach::AllChildren : Reach::ActiveChildren);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return Cast<T>(FindComponent(&Is<T>, Reach::Parents));
    }
    // The transform comes first.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class Scene;
    friend class Transform;

    enum class Reach { Self, ActiveChildren, AllChildren, Parents };
    using Test = bool (*)(const Component&);

    template <class T>
    static bool Is(const Component& component) {
        return static_cast<bool>(Ref<Component>(&component).As<T>());
    }
    template <class T>
    static Ref<T> Cast(Component* component) {
        return Ref<Component>(component).As<T>();
    }
    template <class T>
    std::vector<Ref<T>> Collect(Reach reach) const {
        std::vector<Component*> matches;
        FindComponent(&Is<T>, reach, &matches);
        std::vector<Ref<T>> typed;
        typed.reserve(matches.size());
        for (Component* match : matches)
            typed.push_back(Cast<T>(match));
        return typed;
    }
    // Returns the first match, unless it is given a list to gather all of them in.
    Component* FindComponent(Test test, Reach reach = Reach::Self, std::vector<Component*>* all = nullptr) const;

    std::string name;
    Transform* transform = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::size_t sceneIndex = 0;
    Layer layer = Layer::None;
    bool isActiveSelf = true;
    bool isActiveInHierarchy = false;
    bool isTemplate = false;
    bool isBeingDestroyed = false;
};

// Copies a template or a live object with everything below it, and re-points the references inside the copy. It keeps
// its name and its local transform. Given a component, this copies its object and returns the component's copy.
Object& InstantiateObject(const Object& original, Ref<Transform> parent);
template <class T>
Ref<T> Instantiate(Ref<T> original, Ref<Transform> parent = {}) {
    return static_cast<T*>(&InstantiateObject(*original, parent));
}

// Disables a scene object (with its children) or a component at once; it can be read until the frame ends.
// Nothing happens for one that is already gone.
void Destroy(Handle objectOrComponent);

template <class T>
Ref<T> Component::GetComponent() const {
    return owner->GetComponent<T>();
}
template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
Ref<T> Component::GetComponentInParent() const {
    return owner->GetComponentInParent<T>();
}

} // namespace engine
