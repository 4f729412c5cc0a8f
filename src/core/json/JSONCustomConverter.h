#pragma once

#include "core/json/Json.h"

namespace Pelajson {

// The JSON form of a record that is not simply its fields: dates, curves and their keys, identifiers.
struct JSONCustomConverter {
    // Null for any other type.
    static const JSONCustomConverter* For(const engine::Type& type);

    const engine::Type* type;
    JsonValue (*Serialize)(const void* value);
    bool (*IsCanBeDeserialized)(const JsonValue& json);
    // Throws JsonError when a member is missing or unreadable.
    void (*Deserialize)(const JsonValue& json, void* value);
};

} // namespace Pelajson
