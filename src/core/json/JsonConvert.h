#pragma once

#include "core/json/Json.h"
#include "engine/data/Fields.h"

#include <optional>

// Compact JSON for anything that can be a data field, and for JsonValue. A record is an object of its declared fields,
// less the optionals that are empty; an enumeration is its number; a DateTime and a Curve are tagged objects.
namespace JsonConvert {

template <class T>
std::string SerializeObject(const T& value) {
    return Pelajson::Json::Serialize(engine::TypeOf<T>(), &value);
}

// None for malformed text and for null. A member that is missing, or of another type, keeps its default. Throws a
// Pelajson::JsonError when the whole is no T, and for an unknown enumeration name or an incomplete date or curve.
template <class T>
std::optional<T> DeserializeObject(std::string_view json) {
    std::optional<T> value(std::in_place);
    if (!Pelajson::Json::Deserialize(json, engine::TypeOf<T>(), &*value))
        value.reset();
    return value;
}

// For text from outside, a save or a server: none in place of any error.
template <class T>
std::optional<T> TryDeserializeObject(std::string_view json) {
    try {
        return DeserializeObject<T>(json);
    } catch (const Pelajson::JsonError&) {
        return std::nullopt;
    }
}

} // namespace JsonConvert
