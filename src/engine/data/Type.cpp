#include "engine/data/Type.h"

#include <algorithm>
#include <map>

namespace engine {

namespace {

std::map<std::string, const RecordType*, std::less<>>& Classes() {
    static std::map<std::string, const RecordType*, std::less<>> classes;
    return classes;
}

template <class T>
void CopyAs(void* to, const void* from) {
    *static_cast<T*>(to) = *static_cast<const T*>(from);
}

void CopyRecord(const RecordType& type, void* to, const void* from) {
    // Assignment carries what a short form has worked out; the fields are then copied again, this time deeply.
    type.Assign(to, from);
    for (const Field& field : type.AllFields())
        CopyValue(*field.type, field.In(to), field.In(from));
}

void CopyList(const ListType& type, void* to, const void* from) {
    const std::size_t size = type.Size(from);
    type.Resize(to, size);
    for (std::size_t i = 0; i < size; ++i)
        CopyValue(type.Element(), type.At(to, i), type.At(from, i));
}

void CopyMap(const MapType& type, void* to, const void* from) {
    type.Clear(to);
    type.ForEach(from, [&](const void* key, const void* value) {
        CopyValue(type.Element(), type.Insert(to, [&](void* newKey) { CopyValue(type.Key(), newKey, key); }), value);
    });
}

void CopyOptional(const OptionalType& type, void* to, const void* from) {
    if (const void* value = type.Get(from))
        CopyValue(type.Element(), type.Emplace(to), value);
    else
        type.Reset(to);
}

} // namespace

const std::vector<Field>& RecordType::AllFields() const {
    if (!isDescribed) {
        isDescribed = true;
        operations.describe(fields);
    }
    return fields;
}

const Field* RecordType::FindField(std::string_view name) const {
    const auto found = std::ranges::find(AllFields(), name, &Field::name);
    return found != fields.end() ? &*found : nullptr;
}

bool RecordType::ReadShortForm(const DataNode& node, void* value) const {
    return operations.readShortForm && operations.readShortForm(node, value);
}

bool RecordType::Assign(void* to, const void* from) const {
    if (operations.assign)
        operations.assign(to, from);
    return operations.assign != nullptr;
}

std::unique_ptr<Object> RecordType::CreateObject() const {
    if (!operations.create)
        throw std::logic_error(Name() + " is abstract or has no default constructor");
    std::unique_ptr<Object> object(operations.create());
    object->type = this;
    return object;
}

void CopyValue(const Type& type, void* to, const void* from) {
    switch (type.GetKind()) {
    case Type::Kind::Bool: return CopyAs<bool>(to, from);
    case Type::Kind::Int: return CopyAs<int>(to, from);
    case Type::Kind::Int64: return CopyAs<std::int64_t>(to, from);
    case Type::Kind::Float: return CopyAs<float>(to, from);
    case Type::Kind::Double: return CopyAs<double>(to, from);
    case Type::Kind::String: return CopyAs<std::string>(to, from);
    case Type::Kind::Enum: return static_cast<void>(std::memcpy(to, from, sizeof(int)));
    case Type::Kind::Record: return CopyRecord(type.As<RecordType>(), to, from);
    case Type::Kind::List: return CopyList(type.As<ListType>(), to, from);
    case Type::Kind::Map: return CopyMap(type.As<MapType>(), to, from);
    case Type::Kind::Optional: return CopyOptional(type.As<OptionalType>(), to, from);
    case Type::Kind::Reference: return CopyAs<Handle>(to, from);
    }
}

void VisitValues(const Type& type, void* value, Type::Kind kind, const Action<const Type&, void*>& visit) {
    if (type.GetKind() == kind)
        visit(type, value);

    if (type.GetKind() == Type::Kind::Record) {
        for (const Field& field : type.As<RecordType>().AllFields())
            VisitValues(*field.type, field.In(value), kind, visit);
    } else if (type.GetKind() == Type::Kind::List) {
        const auto& list = type.As<ListType>();
        for (std::size_t i = 0; i < list.Size(value); ++i)
            VisitValues(list.Element(), list.At(value, i), kind, visit);
    } else if (type.GetKind() == Type::Kind::Map) {
        const auto& map = type.As<MapType>();
        map.ForEach(value, [&](const void*, const void* element) {
            VisitValues(map.Element(), const_cast<void*>(element), kind, visit);
        });
    } else if (type.GetKind() == Type::Kind::Optional) {
        const auto& optional = type.As<OptionalType>();
        if (void* element = optional.Get(value))
            VisitValues(optional.Element(), element, kind, visit);
    }
}

void RegisterClass(const RecordType& type) {
    if (Classes().emplace(type.Name(), &type).first->second != &type)
        throw std::logic_error("Two classes are registered as " + type.Name());
}

const RecordType* FindClass(std::string_view name) {
    const auto found = Classes().find(name);
    return found != Classes().end() ? found->second : nullptr;
}

} // namespace engine
