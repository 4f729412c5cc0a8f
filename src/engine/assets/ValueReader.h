#pragma once

#include "engine/data/DataNode.h"
#include "engine/data/Type.h"

#include <span>

namespace engine {

// Reads content into declared fields, in the notations of docs/content.md. On its own it knows references to
// resources only; the template loader adds those between objects.
class ValueReader {
public:
    virtual ~ValueReader() = default;

    // What the node leaves out keeps its value, except that a list or map is replaced whole.
    void Read(const DataNode& node, const Type& type, void* value);
    // The reserved keys are the caller's to read.
    void ReadRecord(const DataNode& node, const RecordType& type, void* record,
                    std::span<const std::string_view> reserved = {});

protected:
    virtual Handle FindInTree(const DataNode& node, const ReferenceType& type);
    virtual std::vector<Handle> FindAllInTree(const DataNode& node, const ReferenceType& type);

private:
    void ReadFields(const DataNode& node, const RecordType& type, void* record,
                    std::span<const std::string_view> reserved);
    void ReadList(const DataNode& node, const ListType& type, void* list);
    void ReadKeyedRecord(const DataNode& entry, const RecordType& type, void* record);
    void ReadMap(const DataNode& node, const MapType& type, void* map);
    void ReadOptional(const DataNode& node, const OptionalType& type, void* optional);
    Handle ReadReference(const DataNode& node, const ReferenceType& type);
};

} // namespace engine
