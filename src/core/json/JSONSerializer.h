#pragma once

#include "core/json/JsonValue.h"

namespace Pelajson {

// The characters that are written as a backslash and a letter, and their letters.
constexpr std::u32string_view ESCAPED_CHARACTERS = U"\"\\\b\f\n\r\t";
constexpr std::u32string_view ESCAPE_LETTERS = U"\"\\bfnrt";
// The first of the two ranges of 16-bit units that pair up to escape a character beyond them.
constexpr char32_t HIGH_SURROGATE = 0xD800;
constexpr char32_t LOW_SURROGATE = 0xDC00;

// Writes ASCII without white space. A key is written as any value is, so a numeric one is bare.
class JSONSerializer {
public:
    static std::string Serialize(const JsonValue& value);

private:
    void Write(const JsonValue& value);
    void WriteItems(const JsonValue& container, char open, char close);
    void WriteString(std::string_view characters);

    std::string text;
};

} // namespace Pelajson
