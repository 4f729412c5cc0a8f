#pragma once

#include "core/json/JsonValue.h"

namespace Pelajson {

// A forgiving reader: commas are optional, keys may be bare numbers, and what follows the first value is ignored.
class JSONParser {
public:
    static constexpr int MAX_DEPTH = 64;

    // None for malformed text, and for text nested too deeply.
    static JsonValue Parse(std::string_view json);

private:
    enum class Token { None, CurlyOpen, CurlyClose, SquaredOpen, SquaredClose, Colon, Comma, Literal };

    explicit JSONParser(std::string_view json);

    // Consumes it; a literal's value is left in `literal`.
    Token NextToken();
    Token ReadWord();
    std::string ReadString();
    void ReadEscape(std::u32string& characters);
    JsonValue ReadValue(Token token, int depth);
    JsonValue ReadDictionary(int depth);
    JsonValue ReadList(int depth);

    std::u32string text;
    std::size_t position = 0;
    JsonValue literal;
};

} // namespace Pelajson
