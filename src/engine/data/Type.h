#pragma once

#include "engine/base/Action.h"
#include "engine/data/Enum.h"

#include <memory>
#include <vector>

namespace engine {

// What loading, copying, JSON and validation know about a C++ type. Values are passed by address.
// TypeOf<T>() in Fields.h gives the one instance for T, so types compare by address.
class Type {
public:
    // The first six are bool, int, std::int64_t, float, double and std::string; each other has a subclass.
    enum class Kind { Bool, Int, Int64, Float, Double, String, Enum, Record, List, Map, Optional, Reference };

    Type(Kind kind, const std::type_info& info) : kind(kind), info(info) {}
    virtual ~Type() = default;
    Type(const Type&) = delete;
    Type& operator=(const Type&) = delete;

    Kind GetKind() const { return kind; }
    std::string Name() const { return PlainName(info); }
    // The subclass that the kind promises.
    template <class Subclass>
    const Subclass& As() const {
        return static_cast<const Subclass&>(*this);
    }

private:
    Kind kind;
    const std::type_info& info;
};

// A value is an int.
class EnumType final : public Type {
public:
    EnumType(const std::type_info& info, const EnumNames& names) : Type(Kind::Enum, info), names(names) {}

    const EnumNames& Names() const { return names; }

private:
    const EnumNames& names;
};

struct Field {
    std::string_view name;
    std::ptrdiff_t offset = 0;
    const Type* type = nullptr;
    std::string_view nameKind;
    bool isRequired = false;

    // The strings in this field must name something of a kind: "effects", "sounds", "text". See ContentCheck.
    Field& Names(std::string_view kind) {
        nameKind = kind;
        return *this;
    }
    // Content must not leave this reference, string or list empty.
    Field& Required() {
        isRequired = true;
        return *this;
    }

    void* In(void* record) const { return static_cast<std::byte*>(record) + offset; }
    const void* In(const void* record) const { return static_cast<const std::byte*>(record) + offset; }
};

// A struct, component or resource with declared fields.
class RecordType final : public Type {
public:
    struct Operations {
        void (*describe)(std::vector<Field>&) = nullptr;
        bool (*readShortForm)(const DataNode&, void*) = nullptr;
        void (*assign)(void*, const void*) = nullptr;
        Object* (*create)() = nullptr;
    };

    RecordType(const std::type_info& info, Operations operations) : Type(Kind::Record, info), operations(operations) {}

    // In declared order.
    const std::vector<Field>& AllFields() const;
    const Field* FindField(std::string_view name) const;
    // Lets the type read a notation of its own; false when the node is not in it.
    bool ReadShortForm(const DataNode& node, void* value) const;
    // Plain C++ assignment, undeclared members included; false for a type that cannot be assigned.
    bool Assign(void* to, const void* from) const;
    // For components and resources.
    std::unique_ptr<Object> CreateObject() const;

private:
    Operations operations;
    mutable std::vector<Field> fields; // described on first use, so that a record may hold a list of itself
    mutable bool isDescribed = false;
};

// std::vector.
class ListType : public Type {
public:
    explicit ListType(const std::type_info& info) : Type(Kind::List, info) {}

    virtual const Type& Element() const = 0;
    virtual std::size_t Size(const void* list) const = 0;
    virtual void Resize(void* list, std::size_t size) const = 0;
    virtual void* At(void* list, std::size_t index) const = 0;
    const void* At(const void* list, std::size_t index) const { return At(const_cast<void*>(list), index); }
};

// std::map.
class MapType : public Type {
public:
    explicit MapType(const std::type_info& info) : Type(Kind::Map, info) {}

    virtual const Type& Key() const = 0;
    virtual const Type& Element() const = 0;
    virtual void Clear(void* map) const = 0;
    // Has readKey fill in a key, and returns that key's value, made if it is new.
    virtual void* Insert(void* map, const Action<void*>& readKey) const = 0;
    // Visits each key and its value, in the order of the keys.
    virtual void ForEach(const void* map, const Action<const void*, const void*>& visit) const = 0;
};

// std::optional and std::shared_ptr.
class OptionalType : public Type {
public:
    explicit OptionalType(const std::type_info& info) : Type(Kind::Optional, info) {}

    virtual const Type& Element() const = 0;
    // Null when it holds nothing.
    virtual void* Get(void* optional) const = 0;
    const void* Get(const void* optional) const { return Get(const_cast<void*>(optional)); }
    // Replaces what it holds by a new default value.
    virtual void* Emplace(void* optional) const = 0;
    virtual void Reset(void* optional) const = 0;
};

// Ref<T>. A value is a Handle, and Name() is the name of T.
class ReferenceType final : public Type {
public:
    ReferenceType(const std::type_info& target, bool (*accepts)(const Object&))
        : Type(Kind::Reference, target), accepts(accepts) {}

    bool Accepts(const Object& object) const { return accepts(object); }

private:
    bool (*accepts)(const Object&);
};

// A deep copy of the declared data; references keep naming the same objects.
void CopyValue(const Type& type, void* to, const void* from);
// Visits every value of one kind that is, or is anywhere inside, this one. References are not followed.
void VisitValues(const Type& type, void* value, Type::Kind kind, const Action<const Type&, void*>& visit);

// The component and resource classes that content may name.
void RegisterClass(const RecordType& type);
const RecordType* FindClass(std::string_view name);

} // namespace engine
