#pragma once

#include "core/json/JsonValue.h"

#include <stdexcept>

namespace engine {
class Type;
}

namespace Pelajson {

// Well-formed JSON that cannot be the value asked for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Between JSON and values of declared types, passed by address. Most callers want JsonConvert.
namespace Json {

std::string Serialize(const engine::Type& type, const void* value, bool serializeEnumAsString = false);
// False, with the value untouched, when the text is malformed or null. Throws JsonError.
bool Deserialize(std::string_view json, const engine::Type& type, void* value);

JsonValue ToJsonValue(const engine::Type& type, const void* value, bool serializeEnumAsString = false);
// False, with the value untouched, when the JSON is of another type. Throws JsonError.
bool FromJsonValue(const JsonValue& json, const engine::Type& type, void* value);

} // namespace Json
} // namespace Pelajson
