/*
 * Checks content by loading it and gathers what goes wrong as text. CheckResource loads one path
 * and hands the object, or each component of a scene tree, to CheckObject, which tests the fields
 * and then runs the object's Validate. Validate calls back into Fail, Require and RequireName,
 * which read the object to blame from the shared field current. Exceptions met on the way become
 * entries in the list, so that one bad resource does not hide the faults of the next.
 */
#include "engine/assets/ContentCheck.h"

#include "engine/assets/ResourceStore.h"
#include "engine/scene/SceneObject.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {

namespace {

// The type says what the untyped address points to, so the two must belong together. A kind
// without a case here is never empty: a required field of such a kind always passes.
bool IsEmpty(const Type& type, void* value) {
    switch (type.GetKind()) {
    case Type::Kind::Reference: return !*static_cast<Handle*>(value);
    case Type::Kind::String: return static_cast<std::string*>(value)->empty();
    case Type::Kind::List: return type.As<ListType>().Size(value) == 0;
    case Type::Kind::Optional: return !type.As<OptionalType>().Get(value);
    default: return false;
    }
}

} // namespace

void ContentCheck::SetNameTest(std::string kind, std::function<bool(std::string_view)> exists) {
    nameTests[std::move(kind)] = std::move(exists);
}

void ContentCheck::CheckAllResources() {
    for (const std::string& path : Resources::List())
        CheckResource(path);
}

void ContentCheck::CheckResource(std::string_view path) {
    try {
        // An abstract resource may leave required fields to those that extend it. The question
        // itself reads the file and may throw, so it is asked inside the try.
        if (ResourceStore::Current().IsAbstract(path))
            return;
        const Ref<Object> loaded = Resources::Load<Object>(path);
        if (const Ref<SceneObject> root = loaded.As<SceneObject>())
            CheckTree(*root);
        else
            CheckObject(*loaded);
    } catch (const ContentError& error) {
        Report(error.what());
    } catch (const std::exception& error) {
        Report(fmt::format("{}: {}", path, error.what()));
    }
}

void ContentCheck::CheckTree(SceneObject& object) {
    for (const Ref<Component>& component : object.GetComponentsInChildren<Component>(true))
        CheckObject(*component);
}

void ContentCheck::CheckObject(Object& object) {
    // Checks nest, because a resource written in place is checked in the midst of its owner. The
    // outer object is put back at the end, so that the owner's own Validate blames the owner
    // again.
    const Object* const outer = std::exchange(current, &object);
    VisitValues(object.GetType(), object.FieldsAddress(), Type::Kind::Record, [this](const Type& type, void* record) {
        for (const Field& field : type.As<RecordType>().AllFields())
            CheckField(field, field.In(record));
    });
    // A resource written in place has no path under which it would get a turn of its own.
    VisitValues(object.GetType(), object.FieldsAddress(), Type::Kind::Reference, [this](const Type&, void* value) {
        // An unset reference gives null here and is passed over. Resources with a path are not
        // followed, which also keeps a ring of them from recursing without end.
        auto* resource = dynamic_cast<Resource*>(static_cast<Handle*>(value)->GetObject());
        if (resource && resource->Path().empty())
            CheckObject(*resource);
    });
    // Caught here, a throwing Validate is blamed on this object, and current is still restored
    // below.
    try {
        object.Validate(*this);
    } catch (const std::exception& error) {
        Fail(error.what());
    }
    current = outer;
}

void ContentCheck::CheckField(const Field& field, void* value) {
    if (field.isRequired && IsEmpty(*field.type, value))
        Fail(fmt::format("'{}' must be set", field.name));
    if (!field.nameKind.empty())
        VisitValues(*field.type, value, Type::Kind::String,
                    [&](const Type&, void* name) { RequireName(field.nameKind, *static_cast<std::string*>(name)); });
}

void ContentCheck::Fail(std::string_view message) {
    Report(current ? fmt::format("{}: {}: {}", current->Origin().ToString(), current->GetType().Name(), message)
                   : std::string(message));
}

void ContentCheck::Require(bool condition, std::string_view message) {
    if (!condition)
        Fail(message);
}

void ContentCheck::RequireName(std::string_view kind, std::string_view name) {
    const auto test = nameTests.find(kind);
    // Without a test, kind "levels" and name "Debut" look for the resource "levels/Debut". A test
    // is called for an empty name too, though its answer then does not count.
    const bool exists =
        test != nameTests.end() ? test->second(name) : Resources::Exists(fmt::format("{}/{}", kind, name));
    if (!exists && !name.empty())
        Fail(fmt::format("expected a name from the {}, found '{}'", kind, name));
}

void ContentCheck::Report(std::string error) {
    // The same error can turn up many times, as when several resources extend one faulty file. The
    // first is kept, in the order found.
    if (std::ranges::find(errors, error) == errors.end())
        errors.push_back(std::move(error));
}

} // namespace engine
