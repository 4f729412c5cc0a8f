// Instantiation.

#include "engine/scene/Scene.h"

#include <unordered_map>

namespace engine {

// Makes one deep copy. Nothing in it is active until it is complete.
class Scene::Copier {
public:
    SceneObject& Copy(const SceneObject& original, Transform* parent) {
        // Under its parent only afterwards: the parent may be part of what is being copied.
        SceneObject& copy = CopyTree(original, nullptr);
        // The whole tree must be copied by now, since a field may refer to an object that comes
        // later in it.
        RepointReferences();
        // Take A instantiated under its own child B: attached any earlier, the new copy would turn
        // up among B's children during the walk and be copied in turn.
        if (parent) {
            copy.transform->Detach();
            copy.transform->Attach(parent);
        }
        return copy;
    }

    Object& CopyOf(const Object& original) const { return *copies.at(&original); }

private:
    SceneObject& CopyTree(const SceneObject& original, Transform* parent) {
        SceneObject& copy = Current().CreateObject(original.name, parent, false);
        copy.SetOrigin(original.Origin());
        // The raw layer, so that None goes on inheriting, now from the new parent.
        copy.layer = original.layer;
        copy.isActiveSelf = original.isActiveSelf;
        copy.transform->localPosition = original.transform->localPosition;
        copy.transform->localRotation = original.transform->localRotation;
        copy.transform->localScale = original.transform->localScale;
        copies.emplace(&original, &copy);
        copies.emplace(original.transform, copy.transform);

        // The transform is left out because CreateObject has already made one, and its values are
        // set above.
        for (const auto& component : original.components)
            if (component.get() != original.transform && !component->isBeingDestroyed)
                CopyComponent(*component, copy);
        for (const Ref<Transform>& child : original.transform->children)
            if (!child->owner->isBeingDestroyed)
                CopyTree(*child->owner, copy.transform);
        return copy;
    }

    void CopyComponent(const Component& original, SceneObject& owner) {
        Component& copy = owner.AddComponent(original.GetType());
        copy.SetOrigin(original.Origin());
        copy.isEnabled = original.isEnabled;
        // AddComponent ran no hook, because the owner is still inactive, so Awake will see these
        // values and not the defaults.
        CopyValue(original.GetType(), copy.FieldsAddress(), original.FieldsAddress());
        copies.emplace(&original, &copy);
        components.push_back(&copy);
    }

    void RepointReferences() {
        const Action<const Type&, void*> repoint = [this](const Type&, void* value) {
            Handle& reference = *static_cast<Handle*>(value);
            // A reference to something outside the copied tree is not in the map and stays as it
            // is. If the tree holds a button and its label, the copied button refers to the copied
            // label, but still to the same manager outside.
            if (const auto found = copies.find(reference.GetObject()); found != copies.end())
                reference = found->second;
        };
        for (Component* component : components)
            VisitValues(component->GetType(), component->FieldsAddress(), Type::Kind::Reference, repoint);
    }

    std::unordered_map<const Object*, Object*> copies; // only looked up, never walked
    std::vector<Component*> components;
};

Object& InstantiateObject(const Object& original, Ref<Transform> parent) {
    const auto* component = dynamic_cast<const Component*>(&original);
    const auto* object = component ? component->Owner().Get() : dynamic_cast<const SceneObject*>(&original);
    if (!object)
        throw std::logic_error("Only scene objects can be instantiated, and not a " + original.GetType().Name());
    // CreateObject cannot catch this, as Copy calls it without the parent.
    if (parent && parent->Owner()->IsTemplate())
        throw std::logic_error("Cannot instantiate " + object->Name() + " inside a template");

    Scene::Copier copier;
    // The hooks run here, on a copy whose fields, references and parent are already set.
    Scene::Current().RefreshActivity(copier.Copy(*object, parent.Get()));
    return copier.CopyOf(original);
}

} // namespace engine
