#pragma once

#include "engine/data/Type.h"

#include <bit>
#include <map>

namespace engine {

template <class T>
const auto& TypeOf();

// Collects the data fields of T in its Describe:
//     void Signpost::Describe(engine::Fields<Signpost>& fields) {
//         fields.Base<Prop>();
//         fields.Add("plank", &Signpost::plank).Required();
//         fields.Add("creak", &Signpost::creak).Names("sounds");
//     }
// A field is a bool, int, std::int64_t, float, double or std::string, an ENGINE_ENUM, a Ref, a record with a Describe
// of its own, or a std::vector, std::map, std::optional or std::shared_ptr of these. A class that adds no fields
// needs no Describe. A record may also read a notation of its own:
//     static bool ReadShortForm(const engine::DataNode& node, T& value);
template <class T>
class Fields {
public:
    explicit Fields(std::vector<Field>& fields) : fields(fields) {}

    template <class Value, class Owner>
    Field& Add(std::string_view name, Value Owner::*member) {
        return fields.emplace_back(Field{name, OffsetOf<Value>(member), &TypeOf<Value>(), {}, false});
    }

    // Takes over the fields of a base class, at this place in the order.
    template <class Parent>
    void Base() {
        Adopt(TypeOf<Parent>(), OffsetOf<char>(std::bit_cast<char Parent::*>(std::ptrdiff_t{0})));
    }

    // Takes over the fields of a member record, so that content writes them without the member's name.
    template <class Record>
    void Inline(Record T::*member) {
        Adopt(TypeOf<Record>(), OffsetOf<Record>(member));
    }

private:
    void Adopt(const RecordType& record, std::ptrdiff_t offset) {
        for (Field field : record.AllFields()) {
            field.offset += offset;
            fields.push_back(field);
        }
    }

    // On our ABI a pointer to a data member is its offset. Storing that spares each field a function of its own.
    template <class Value>
    static std::ptrdiff_t OffsetOf(Value T::*member) {
        return std::bit_cast<std::ptrdiff_t>(member);
    }

    std::vector<Field>& fields;
};

// Lets content name these component and resource classes.
template <class... Classes>
void RegisterClasses() {
    (RegisterClass(TypeOf<Classes>()), ...);
}

namespace detail {

template <class T, class Declarer>
void DescribeWith(std::vector<Field>& list, void (*describe)(Fields<Declarer>&)) {
    Fields<T> fields(list);
    if constexpr (std::is_same_v<T, Declarer>)
        describe(fields);
    else
        fields.template Base<Declarer>();
}

template <class T>
RecordType::Operations RecordOperations() {
    RecordType::Operations operations;
    operations.describe = [](std::vector<Field>& list) { DescribeWith<T>(list, &T::Describe); };
    if constexpr (requires(const DataNode& node, T& value) { T::ReadShortForm(node, value); })
        operations.readShortForm = [](const DataNode& node, void* value) {
            return T::ReadShortForm(node, *static_cast<T*>(value));
        };
    if constexpr (std::is_base_of_v<Object, T>) {
        if constexpr (std::is_default_constructible_v<T>)
            operations.create = []() -> Object* { return new T(); };
    } else if constexpr (std::is_copy_assignable_v<T>) {
        operations.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    }
    return operations;
}

template <class List>
class ListTypeOf final : public ListType {
public:
    ListTypeOf() : ListType(typeid(List)) {}

    const Type& Element() const override { return TypeOf<typename List::value_type>(); }
    std::size_t Size(const void* list) const override { return static_cast<const List*>(list)->size(); }
    void Resize(void* list, std::size_t size) const override { static_cast<List*>(list)->resize(size); }
    void* At(void* list, std::size_t index) const override { return &(*static_cast<List*>(list))[index]; }
    using ListType::At;
};

template <class Map>
class MapTypeOf final : public MapType {
public:
    MapTypeOf() : MapType(typeid(Map)) {}

    const Type& Key() const override { return TypeOf<typename Map::key_type>(); }
    const Type& Element() const override { return TypeOf<typename Map::mapped_type>(); }
    void Clear(void* map) const override { static_cast<Map*>(map)->clear(); }
    void* Insert(void* map, const Action<void*>& readKey) const override {
        typename Map::key_type key{};
        readKey(&key);
        return &(*static_cast<Map*>(map))[key];
    }
    void ForEach(const void* map, const Action<const void*, const void*>& visit) const override {
        for (const auto& [key, value] : *static_cast<const Map*>(map))
            visit(&key, &value);
    }
};

template <class Holder, class Value>
class OptionalTypeOf final : public OptionalType {
public:
    OptionalTypeOf() : OptionalType(typeid(Holder)) {}

    const Type& Element() const override { return TypeOf<Value>(); }
    void* Get(void* optional) const override {
        Holder& holder = *static_cast<Holder*>(optional);
        return holder ? &*holder : nullptr;
    }
    using OptionalType::Get;
    void* Emplace(void* optional) const override {
        Holder& holder = *static_cast<Holder*>(optional);
        if constexpr (std::is_same_v<Holder, std::shared_ptr<Value>>)
            holder = std::make_shared<Value>();
        else
            holder = Value();
        return &*holder;
    }
    void Reset(void* optional) const override { static_cast<Holder*>(optional)->reset(); }
};

template <class T>
auto MakeType(const T*) {
    if constexpr (std::is_same_v<T, bool>)
        return Type(Type::Kind::Bool, typeid(T));
    else if constexpr (std::is_same_v<T, int>)
        return Type(Type::Kind::Int, typeid(T));
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return Type(Type::Kind::Int64, typeid(T));
    else if constexpr (std::is_same_v<T, float>)
        return Type(Type::Kind::Float, typeid(T));
    else if constexpr (std::is_same_v<T, double>)
        return Type(Type::Kind::Double, typeid(T));
    else if constexpr (std::is_same_v<T, std::string>)
        return Type(Type::Kind::String, typeid(T));
    else if constexpr (std::is_enum_v<T>)
        return EnumType(typeid(T), NamesOf<T>());
    else
        return RecordType(typeid(T), RecordOperations<T>());
}

template <class T>
ReferenceType MakeType(const Ref<T>*) {
    return {typeid(T), [](const Object& object) { return static_cast<bool>(Ref<Object>(&object).As<T>()); }};
}

template <class T>
ListTypeOf<std::vector<T>> MakeType(const std::vector<T>*) {
    return {};
}

template <class Key, class Value, class Order>
MapTypeOf<std::map<Key, Value, Order>> MakeType(const std::map<Key, Value, Order>*) {
    return {};
}

template <class T>
OptionalTypeOf<std::optional<T>, T> MakeType(const std::optional<T>*) {
    return {};
}

template <class T>
OptionalTypeOf<std::shared_ptr<T>, T> MakeType(const std::shared_ptr<T>*) {
    return {};
}

} // namespace detail

template <class T>
const auto& TypeOf() {
    static const auto type = detail::MakeType(static_cast<const T*>(nullptr));
    return type;
}

} // namespace engine
