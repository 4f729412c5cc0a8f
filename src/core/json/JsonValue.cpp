/*
 * Builds, reads and searches JsonValue nodes, which hold a scalar as its text and a dictionary as
 * two parallel vectors, keys and items.
 */
#include "core/json/JsonValue.h"

#include "core/text/NumberText.h"

JsonValue::JsonValue(bool value) : JsonValue(Kind::Bool, value ? "true" : "false") {}
JsonValue::JsonValue(int value) : JsonValue(Kind::Number, std::to_string(value)) {}
JsonValue::JsonValue(std::int64_t value) : JsonValue(Kind::Number, std::to_string(value)) {}
JsonValue::JsonValue(float value) : JsonValue(Kind::Number, NumberText::RoundTrip(value)) {}
JsonValue::JsonValue(double value) : JsonValue(Kind::Number, NumberText::RoundTrip(value)) {}

double JsonValue::AsNumber() const {
    if (kind != Kind::Number)
        return 0;
    if (text.find('.') != text.npos)
        return NumberText::Parse<float>(text).value_or(0);
    return NumberText::Parse<int>(text).value_or(0);
}

const JsonValue* JsonValue::Find(std::string_view key) const {
    // Searching from the end makes {"a":1,"a":2} give 2. Only the text is compared, so a bare 5 is
    // found under "5".
    for (std::size_t i = keys.size(); i-- > 0;)
        if (keys[i].text == key)
            return &items[i];
    return nullptr;
}

void JsonValue::Add(JsonValue key, JsonValue value) {
    // Both vectors must grow together, since one index pairs a key with its value.
    keys.push_back(std::move(key));
    items.push_back(std::move(value));
}
