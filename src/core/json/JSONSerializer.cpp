/*
 * Writes a JsonValue tree as text, appending to one string while Write and WriteItems recurse into
 * the children. Bools and numbers are copied as stored, so a parsed number comes out with the
 * digits it came in with. Strings are decoded to code points and escaped down to ASCII.
 */
#include "core/json/JSONSerializer.h"

#include "engine/base/Text.h"

#include <fmt/core.h>

namespace Pelajson {
namespace {

std::string EscapedUnit(char32_t unit) {
    return fmt::format("\\u{:04x}", static_cast<unsigned>(unit));
}

} // namespace

std::string JSONSerializer::Serialize(const JsonValue& value) {
    JSONSerializer writer;
    writer.Write(value);
    // A member is not moved on return unless asked; without std::move the text would be copied.
    return std::move(writer.text);
}

void JSONSerializer::Write(const JsonValue& value) {
    switch (value.GetKind()) {
    case JsonValue::Kind::None: text += "null"; break;
    case JsonValue::Kind::Bool:
    case JsonValue::Kind::Number: text += value.Text(); break;
    case JsonValue::Kind::String: WriteString(value.Text()); break;
    case JsonValue::Kind::List: WriteItems(value, '[', ']'); break;
    case JsonValue::Kind::Dictionary: WriteItems(value, '{', '}'); break;
    }
}

void JSONSerializer::WriteItems(const JsonValue& container, char open, char close) {
    text += open;
    for (std::size_t i = 0; i < container.Items().size(); ++i) {
        if (i > 0)
            text += ',';
        // A list has no keys, so this test alone tells the two containers apart.
        if (i < container.Keys().size()) {
            Write(container.Keys()[i]);
            text += ':';
        }
        Write(container.Items()[i]);
    }
    text += close;
}

void JSONSerializer::WriteString(std::string_view characters) {
    text += '"';
    for (const char32_t c : engine::DecodeUtf8(characters)) {
        if (const std::size_t index = ESCAPED_CHARACTERS.find(c); index != ESCAPED_CHARACTERS.npos)
            text += {'\\', static_cast<char>(ESCAPE_LETTERS[index])};
        else if (c >= ' ' && c <= '~')
            text += static_cast<char>(c);
        else if (c < 0x10000)
            text += EscapedUnit(c);
        else
            text += EscapedUnit(HIGH_SURROGATE + ((c - 0x10000) >> 10)) + EscapedUnit(LOW_SURROGATE + (c & 0x3FF));
    }
    text += '"';
}

} // namespace Pelajson
