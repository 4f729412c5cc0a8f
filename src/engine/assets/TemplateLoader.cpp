/*
 * Builds a template in two passes. BuildTree applies the description to a new root recursively:
 * what a node extends is applied before the node's own entries, so these override it, and each
 * component's node is queued in pending. ReadComponents then reads the queued fields in the same
 * order, when the whole tree exists, so a reference may name an object described later.
 * componentsByKey serves both passes: it leads a later description to a component that an earlier
 * one made, and it resolves references that name a class.
 */
#include "engine/assets/TemplateLoader.h"

#include "engine/assets/ResourceStore.h"
#include "engine/base/Text.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// The shallowest object of that name below a root.
Ref<Transform> FindBelow(const Transform& root, std::string_view name, const DataNode& reference) {
    // Goes down one level at a time, so a nearer object hides deeper ones of the same name, while
    // two on one level are ambiguous and fail. The root itself is not compared.
    for (std::vector<Ref<Transform>> level = root.Children(); !level.empty();) {
        Ref<Transform> found;
        std::vector<Ref<Transform>> next;
        for (const Ref<Transform>& transform : level) {
            if (transform->Name() == name && found)
                reference.Fail("'" + reference.Text() + "' could be " + found->Owner()->Path() + " or " +
                               transform->Owner()->Path());
            if (transform->Name() == name)
                found = transform;
            next.insert(next.end(), transform->Children().begin(), transform->Children().end());
        }
        if (found)
            return found;
        level = std::move(next);
    }
    return {};
}

Ref<Transform> FindNearest(Ref<Transform> from, std::string_view name, const DataNode& reference) {
    // Looks below the starting object, then below each ancestor in turn. From Root/A/B that is B's
    // descendants, then A's, then Root's, so a match in the smallest enclosing subtree wins. An
    // object without a parent cannot be found by its name.
    for (; from; from = from->Parent())
        if (const Ref<Transform> found = FindBelow(*from, name, reference))
            return found;
    return {};
}

Component& OnlyComponent(const SceneObject& object, const ReferenceType& type, const DataNode& reference) {
    Component* found = nullptr;
    for (const auto& component : object.Components())
        if (type.Accepts(*component) && std::exchange(found, component.get()))
            reference.Fail(object.Path() + " has more than one " + type.Name() + ": add ':Class' to say which");
    if (!found)
        reference.FailExpecting("an object with a " + type.Name());
    return *found;
}

} // namespace

SceneObject& TemplateLoader::BuildTree(std::string name, const DataNode& description) {
    SceneObject& root = Scene::Current().CreateTemplateObject(std::move(name), nullptr);
    Apply(root, description, {&root, 0});
    return root;
}

void TemplateLoader::Apply(SceneObject& object, const DataNode& node, Scope scope) {
    if (!node.IsMap() && !node.IsNull())
        node.FailExpecting("an object: a map of properties, components and /Children");
    if (node.Find("extends")) {
        // The deque keeps its elements in place as it grows. This reference and the node pointers
        // in pending rely on that.
        const DataNode& base = bases.emplace_back(ResourceStore::Current().BaseOf(node, scope.depth));
        // An extended file gets a scope of its own, rooted at this object: if it is extended by a
        // child Horse, a reference to "/Saddle" in it starts at Horse, while the same text in the
        // extending node starts at that node's scope root.
        Apply(object, base, {&object, scope.depth + 1});
    } else if (const DataNode* with = node.Find("with")) {
        with->Fail("'with' needs an 'extends' beside it");
    }
    // Set after the base has been applied, which set the origin to its own place.
    object.SetOrigin(node.Where());

    for (const DataNode& entry : node.Children()) {
        if (entry.Key().starts_with('/'))
            Apply(ChildFor(object, entry), entry, scope);
        else if (!ApplyProperty(object, entry))
            ApplyComponent(object, entry, scope);
    }
}

// Answers false for a key that is to be taken as a component. "extends", "with", "params" and
// "abstract" set nothing here but answer true, or they would be looked up as classes.
bool TemplateLoader::ApplyProperty(SceneObject& object, const DataNode& property) {
    // Reading starts from the current value, so what the node leaves out survives: over a position
    // of (1, 2, 3), a map that sets only the second field to 5 gives (1, 5, 3).
    const auto over = [&]<class T>(T value) {
        Read(property, TypeOf<T>(), &value);
        return value;
    };
    Transform& transform = *object.GetTransform();
    const std::string& key = property.Key();
    if (key == "position")
        transform.SetLocalPosition(over(transform.LocalPosition()));
    else if (key == "rotation")
        transform.SetLocalRotation(over(transform.LocalRotation()));
    else if (key == "scale")
        transform.SetLocalScale(over(transform.LocalScale()));
    else if (key == "active")
        object.SetActive(property.AsBool());
    else if (key == "layer")
        object.SetLayer(over(Layer::None));
    else
        return key == "extends" || key == "with" || key == "params" || key == "abstract";
    return true;
}

void TemplateLoader::ApplyComponent(SceneObject& object, const DataNode& node, Scope scope) {
    // A new key gets a null entry, and the reference into the map lets the assignment below
    // register the component. The label is part of the key: "Collider#left" and "Collider#right"
    // are two components, while repeating a key for the same object reaches the existing one.
    Component*& component = componentsByKey[{Handle(&object).Id(), node.Key()}];
    if (!component) {
        const RecordType* type = FindClass(node.Key().substr(0, node.Key().find('#')));
        if (!type)
            node.KeyNode().FailExpecting(
                "a registered component, a /Child, position, rotation, scale, active or layer");
        try {
            component = &object.AddComponent(*type);
        } catch (const std::logic_error& error) {
            node.Fail(error.what());
        }
    }
    component->SetOrigin(node.Where());
    if (const DataNode* enabled = node.Find("enabled"))
        component->SetEnabled(enabled->AsBool());
    // A component is queued once for every description that mentions it, the base's first, so the
    // extending fields are read over the base's.
    pending.push_back({component, &node, scope.root});
}

// Only the last name of a path may be new.
SceneObject& TemplateLoader::ChildFor(SceneObject& object, const DataNode& node) {
    const std::string_view path = std::string_view(node.Key()).substr(1);
    // A child that a base has made is changed, not added a second time.
    if (const Ref<Transform> existing = object.GetTransform()->Find(path))
        return *existing->Owner();
    // For "/Body/Head", Body must exist and Head is created under it. For "/Head" no slash is
    // left: the parent is the object itself, and npos + 1 wraps to 0, which takes the whole name.
    const std::size_t slash = path.rfind('/');
    const Ref<Transform> parent =
        slash == std::string_view::npos ? object.GetTransform() : object.GetTransform()->Find(path.substr(0, slash));
    if (!parent)
        node.KeyNode().FailExpecting("a path of existing children of " + object.Path());
    return Scene::Current().CreateTemplateObject(std::string(path.substr(slash + 1)), parent.Get());
}

void TemplateLoader::ReadComponents() {
    // ApplyComponent has already read this key; as it is no declared field, ReadFields would
    // reject it.
    constexpr std::string_view RESERVED_KEYS[] = {"enabled"};
    for (const PendingFields& fields : pending) {
        // FindInTree and FindAllInTree take the starting point of a reference from here, so it
        // must be set before the fields are read.
        reading = &fields;
        ReadRecord(*fields.node, fields.component->GetType(), fields.component->FieldsAddress(), RESERVED_KEYS);
    }
}

Handle TemplateLoader::FindInTree(const DataNode& node, const ReferenceType& type) {
    const std::string& text = node.Text();
    const std::size_t colon = text.find(':');
    // Without a colon the whole text is the path. With ":Collider" the path is empty, which stays
    // at the object of the component being read.
    const Ref<Transform> transform = FindByPath(node, std::string_view(text).substr(0, colon));
    if (!transform)
        node.FailExpecting("the name of an object near " + reading->component->Owner()->Path());

    const Ref<SceneObject> object = transform->Owner();
    if (colon == std::string::npos)
        return type.Accepts(*object) ? Handle(object) : &OnlyComponent(*object, type, node);
    // The key must be written as in the description, label included: "Collider" does not find
    // "Collider#left".
    const auto found = componentsByKey.find({object.Id(), text.substr(colon + 1)});
    if (found == componentsByKey.end() || !type.Accepts(*found->second))
        node.FailExpecting("a " + type.Name() + " of " + object->Path());
    return found->second;
}

Ref<Transform> TemplateLoader::FindByPath(const DataNode& node, std::string_view path) const {
    const bool isAbsolute = path.starts_with('/');
    Ref<Transform> at = isAbsolute ? reading->scopeRoot->GetTransform() : reading->component->GetTransform();
    // Only the first name is searched for far and wide; later ones are looked up from the object
    // reached so far. "." and ".." use up the first place too, so "./Door" does not search the
    // ancestors.
    bool isFirst = true;
    for (const std::string_view name : Split(path, '/')) {
        if (name == "..")
            at = at->Parent();
        else if (name != "." && !name.empty())
            at = isFirst ? FindNearest(at, name, node) : at->Find(name);
        isFirst = false;
        if (!at)
            break;
    }
    return at;
}

std::vector<Handle> TemplateLoader::FindAllInTree(const DataNode&, const ReferenceType& type) {
    std::vector<Handle> all;
    // The component being read is left out, so a list of its own class does not contain itself.
    for (const Ref<Component>& component : reading->component->GetComponentsInChildren<Component>(true))
        if (type.Accepts(*component) && component.Get() != reading->component)
            all.push_back(component);
    return all;
}

} // namespace engine
