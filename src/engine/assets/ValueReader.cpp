/*
 * Turns content nodes into values in memory as their type descriptions direct. Read switches on
 * the kind, and records, lists, maps and optionals call it again for their parts. A reference goes
 * to the ResourceStore when it is a resource path or a map written in place, and otherwise to the
 * virtual FindInTree, which fails here and which TemplateLoader overrides. A node that does not
 * fit fails with a message of what was expected; values read before it have already been written.
 */
#include "engine/assets/ValueReader.h"

#include "engine/assets/ResourceStore.h"
#include "engine/base/Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

namespace {

template <class Named>
std::string ListNames(const std::vector<Named>& items) {
    std::string names;
    for (const Named& item : items)
        names.append(names.empty() ? "" : ", ").append(item.name);
    return names;
}

// Names joined by '|' are combined bit by bit: two names that stand for 1 and 4 give 5. One
// unknown name fails the whole node.
void ReadEnum(const DataNode& node, const EnumType& type, void* value) {
    int bits = 0;
    for (const std::string_view name : Split(node.Text(), '|')) {
        const std::optional<int> named = type.Names().ValueOf(Trim(name));
        if (!named)
            node.FailExpecting(fmt::format("a {} ({})", type.Name(), ListNames(type.Names().Entries())));
        bits |= *named;
    }
    // The enum's own C++ type is not known here, so the bytes of an int are copied; a declared
    // enum must be at least as large.
    std::memcpy(value, &bits, sizeof bits);
}

// The first letter decides between resource and object: "door" is a resource path, while "Door"
// and "./door" go to FindInTree.
bool IsResourcePath(std::string_view text) {
    return !text.empty() && text.front() >= 'a' && text.front() <= 'z';
}

} // namespace

// The casts are unchecked, so value must point to an object of exactly the described type.
void ValueReader::Read(const DataNode& node, const Type& type, void* value) {
    switch (type.GetKind()) {
    case Type::Kind::Bool: *static_cast<bool*>(value) = node.AsBool(); break;
    case Type::Kind::Int: *static_cast<int*>(value) = node.AsInt(); break;
    case Type::Kind::Int64: *static_cast<std::int64_t*>(value) = node.AsInt64(); break;
    case Type::Kind::Float: *static_cast<float*>(value) = node.AsFloat(); break;
    case Type::Kind::Double: *static_cast<double*>(value) = node.AsDouble(); break;
    case Type::Kind::String: *static_cast<std::string*>(value) = node.IsNull() ? "" : node.Text(); break;
    case Type::Kind::Enum: ReadEnum(node, type.As<EnumType>(), value); break;
    case Type::Kind::Record: ReadRecord(node, type.As<RecordType>(), value); break;
    case Type::Kind::List: ReadList(node, type.As<ListType>(), value); break;
    case Type::Kind::Map: ReadMap(node, type.As<MapType>(), value); break;
    case Type::Kind::Optional: ReadOptional(node, type.As<OptionalType>(), value); break;
    case Type::Kind::Reference: *static_cast<Handle*>(value) = ReadReference(node, type.As<ReferenceType>()); break;
    }
}

void ValueReader::ReadRecord(const DataNode& node, const RecordType& type, void* record,
                             std::span<const std::string_view> reserved) {
    // The type's short form is tried before any other notation. A null node leaves the record as
    // it was.
    if (type.ReadShortForm(node, record) || node.IsNull())
        return;
    if (node.IsMap())
        return ReadFields(node, type, record, reserved);

    // Values without keys fill the fields in order: [1, 2] sets the first two and leaves the rest
    // alone. A single value counts as a list of one.
    const std::vector<Field>& fields = type.AllFields();
    const std::span<const DataNode> values = node.IsList() ? std::span(node.Children()) : std::span(&node, 1);
    if (values.size() > fields.size())
        node.FailExpecting(fmt::format("a {} ({})", type.Name(), ListNames(fields)));
    for (std::size_t i = 0; i < values.size(); ++i)
        Read(values[i], *fields[i].type, fields[i].In(record));
}

void ValueReader::ReadFields(const DataNode& node, const RecordType& type, void* record,
                             std::span<const std::string_view> reserved) {
    for (const DataNode& child : node.Children()) {
        // Skipped before the lookup, since a key that is no field fails.
        if (std::ranges::find(reserved, child.Key()) != reserved.end())
            continue;
        const Field* field = type.FindField(child.Key());
        if (!field)
            child.KeyNode().FailExpecting(fmt::format("a field of {} ({})", type.Name(), ListNames(type.AllFields())));
        Read(child, *field->type, field->In(record));
    }
}

void ValueReader::ReadList(const DataNode& node, const ListType& type, void* list) {
    const Type& element = type.Element();
    // Emptied first, so that no element keeps parts of the old one at its index where the new
    // content leaves them out.
    type.Resize(list, 0);
    // "all" is special only in a list of references; in a list of strings it is an ordinary item.
    if (node.IsScalar() && node.Text() == "all" && element.GetKind() == Type::Kind::Reference) {
        const std::vector<Handle> all = FindAllInTree(node, element.As<ReferenceType>());
        type.Resize(list, all.size());
        for (std::size_t i = 0; i < all.size(); ++i)
            *static_cast<Handle*>(type.At(list, i)) = all[i];
        return;
    }

    // A map can stand for a list of records, one for each entry.
    if (node.IsMap() && element.GetKind() != Type::Kind::Record)
        node.FailExpecting("a list");
    const std::span<const DataNode> items = node.IsScalar() ? std::span(&node, 1) : std::span(node.Children());
    type.Resize(list, items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (node.IsMap())
            ReadKeyedRecord(items[i], element.As<RecordType>(), type.At(list, i));
        else
            Read(items[i], element, type.At(list, i));
    }
}

// "first field: second field", or "first field: {other fields}".
void ValueReader::ReadKeyedRecord(const DataNode& entry, const RecordType& type, void* record) {
    const std::vector<Field>& fields = type.AllFields();
    if (fields.size() < 2)
        entry.FailExpecting("a list of " + type.Name());
    // The entry's key is itself the value of the first field.
    Read(entry.KeyNode(), *fields[0].type, fields[0].In(record));

    const Type::Kind secondKind = fields[1].type->GetKind();
    // Depends on the order of Type::Kind: Record and the kinds declared after it count as able to
    // take a map.
    const bool secondTakesMap = secondKind >= Type::Kind::Record;
    // A map may hold the other fields or be the second field's own value, and its first key
    // decides. With the fields name, size and weight, size being a record, "box: {weight: 3}" sets
    // weight, while "box: {x: 1}" is read into size. An empty map or a null sets only the first
    // field.
    if (entry.IsMap() && (entry.Size() == 0 || !secondTakesMap || type.FindField(entry[0].Key())))
        ReadFields(entry, type, record, {});
    else if (!entry.IsNull())
        Read(entry, *fields[1].type, fields[1].In(record));
}

void ValueReader::ReadMap(const DataNode& node, const MapType& type, void* map) {
    if (!node.IsMap() && !node.IsNull())
        node.FailExpecting("a map");
    type.Clear(map);
    // Insert has the callback read the key in the map's key type, then gives the place for the
    // value, so keys follow the same notations as values.
    for (const DataNode& entry : node.Children())
        Read(entry, type.Element(), type.Insert(map, [&](void* key) { Read(entry.KeyNode(), type.Key(), key); }));
}

void ValueReader::ReadOptional(const DataNode& node, const OptionalType& type, void* optional) {
    if (node.IsNull())
        return type.Reset(optional);
    void* value = type.Get(optional);
    // A value already present is read over and keeps what the node leaves out; an empty optional
    // gets a new one first.
    Read(node, type.Element(), value ? value : type.Emplace(optional));
}

Handle ValueReader::ReadReference(const DataNode& node, const ReferenceType& type) {
    if (node.IsNull())
        return {};
    if (!node.IsMap() && !IsResourcePath(node.Text()))
        return FindInTree(node, type);

    ResourceStore& store = ResourceStore::Current();
    // Checked before loading, because Load also answers null for a resource of the wrong type, and
    // the two cases need different messages.
    if (node.IsScalar() && !store.Exists(node.Text()))
        node.FailExpecting("the path of a resource");
    // A map describes a resource in place, with the reference's type as the default class. This
    // reader is passed along, so inside a template its fields can refer to objects of the tree.
    const Object* object = node.IsMap() ? &store.LoadInPlace(node, type.Name(), *this) : store.Load(node.Text(), type);
    if (!object || !type.Accepts(*object))
        node.FailExpecting("a " + type.Name());
    return object;
}

Handle ValueReader::FindInTree(const DataNode& node, const ReferenceType&) {
    node.FailExpecting("the path of a resource");
}

std::vector<Handle> ValueReader::FindAllInTree(const DataNode& node, const ReferenceType&) {
    node.FailExpecting("a list of resources");
}

} // namespace engine
