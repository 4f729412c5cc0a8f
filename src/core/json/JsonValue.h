#pragma once

#include "engine/data/Forward.h"

#include <cstdint>
#include <string>
#include <vector>

// JSON of no particular shape. As a field, or a list's or map's element, it takes whatever the text holds there.
class JsonValue {
public:
    enum class Kind { None, Bool, Number, String, List, Dictionary };

    explicit JsonValue(Kind kind = Kind::None, std::string text = {}) : kind(kind), text(std::move(text)) {}
    JsonValue(bool value);
    JsonValue(int value);
    JsonValue(std::int64_t value);
    JsonValue(float value);
    JsonValue(double value);
    JsonValue(std::string value) : JsonValue(Kind::String, std::move(value)) {}
    JsonValue(const char* value) : JsonValue(Kind::String, value) {}

    static void Describe(engine::Fields<JsonValue>&) {}

    Kind GetKind() const { return kind; }
    bool IsNone() const { return kind == Kind::None; }

    // A string's characters, or a bool or a number as it is written.
    const std::string& Text() const { return text; }
    bool AsBool() const { return kind == Kind::Bool && text == "true"; }
    // A float when it is written with a point, else a 32-bit integer; 0 when it is neither.
    double AsNumber() const;

    // The items of a list, or the values of a dictionary, whose keys are then in the same order.
    const std::vector<JsonValue>& Items() const { return items; }
    const std::vector<JsonValue>& Keys() const { return keys; }
    // The last value under the key; null when there is none.
    const JsonValue* Find(std::string_view key) const;

    void Append(JsonValue item) { items.push_back(std::move(item)); }
    void Add(JsonValue key, JsonValue value);

    bool operator==(const JsonValue&) const = default;

private:
    Kind kind;
    std::string text;
    std::vector<JsonValue> keys;
    std::vector<JsonValue> items;
};
