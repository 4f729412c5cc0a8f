/*
 * Turns JSON text into a JsonValue tree in one forward pass. The text is decoded to UTF-32 first,
 * so position counts whole characters. NextToken classifies what stands there and leaves the value
 * of a string or word in literal; ReadValue, ReadDictionary and ReadList call each other on those
 * tokens to build the tree. Errors show as None tokens and None values, not as exceptions.
 */
#include "core/json/JSONParser.h"

#include "core/json/JSONSerializer.h"
#include "engine/base/Text.h"

#include <algorithm>
#include <charconv>

using namespace engine;

namespace Pelajson {
namespace {

using Kind = JsonValue::Kind;

// Holds each character that NextToken gives a case of its own, so ReadWord starts on a character
// it accepts and takes at least one. Otherwise a word could be empty and the position stand still.
constexpr std::u32string_view WORD_BREAK = U"{}[],:\"";
constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

bool IsWhiteSpace(char32_t c) {
    constexpr std::u32string_view OTHERS = U" \x85\xA0\x1680\x2028\x2029\x202F\x205F\x3000";
    return (c >= '\t' && c <= '\r') || (c >= 0x2000 && c <= 0x200A) || OTHERS.find(c) != OTHERS.npos;
}

bool IsSurrogate(char32_t c, char32_t half) {
    return (c & ~char32_t{0x3FF}) == half;
}

void AppendCodeUnit(std::u32string& characters, char32_t unit) {
    // A low half joins the high half just before it: D83D then DE00 gives 0x10000 + (0x3D << 10 |
    // 0x200) = 0x1F600. A half without its partner stays until ReadString replaces it.
    if (IsSurrogate(unit, LOW_SURROGATE) && !characters.empty() && IsSurrogate(characters.back(), HIGH_SURROGATE))
        characters.back() = 0x10000 + ((characters.back() - HIGH_SURROGATE) << 10 | (unit - LOW_SURROGATE));
    else
        characters += unit;
}

} // namespace

JSONParser::JSONParser(std::string_view json) : text(DecodeUtf8(json)) {}

JsonValue JSONParser::Parse(std::string_view json) {
    JSONParser parser(json);
    return parser.ReadValue(parser.NextToken(), 0);
}

JSONParser::Token JSONParser::NextToken() {
    while (position < text.size() && IsWhiteSpace(text[position]))
        ++position;
    if (position == text.size())
        return Token::None;
    switch (text[position++]) {
    case '{': return Token::CurlyOpen;
    case '}': return Token::CurlyClose;
    case '[': return Token::SquaredOpen;
    case ']': return Token::SquaredClose;
    case ':': return Token::Colon;
    case ',': return Token::Comma;
    case '"': literal = ReadString(); return Token::Literal;
    default: --position; return ReadWord();
    }
}

JSONParser::Token JSONParser::ReadWord() {
    const std::size_t start = position;
    while (position < text.size() && !IsWhiteSpace(text[position]) &&
           WORD_BREAK.find(text[position]) == WORD_BREAK.npos)
        ++position;
    std::string word = EncodeUtf8(std::u32string_view(text).substr(start, position - start));
    if (word[0] == '-' || (word[0] >= '0' && word[0] <= '9'))
        literal = JsonValue(Kind::Number, std::move(word));
    else if (word == "true" || word == "false")
        literal = word == "true";
    else if (word == "null")
        literal = JsonValue();
    else
        return Token::None;
    return Token::Literal;
}

std::string JSONParser::ReadString() {
    std::u32string characters;
    while (position < text.size()) {
        const char32_t c = text[position++];
        if (c == '"')
            break;
        if (c != '\\')
            characters += c;
        else if (position < text.size())
            ReadEscape(characters);
    }
    const auto isUnpaired = [](char32_t c) { return IsSurrogate(c, HIGH_SURROGATE) || IsSurrogate(c, LOW_SURROGATE); };
    // UTF-8 has no form for a lone surrogate. This waits until the string is complete, when no
    // later escape can still finish a pair.
    std::ranges::replace_if(characters, isUnpaired, REPLACEMENT_CHARACTER);
    return EncodeUtf8(characters);
}

// An escape that means nothing is dropped.
void JSONParser::ReadEscape(std::u32string& characters) {
    const char32_t letter = text[position++];
    // Both tables share one order: 'n' is at index 4 here and the line feed at index 4 there.
    if (const std::size_t index = ESCAPE_LETTERS.find(letter); index != ESCAPE_LETTERS.npos) {
        characters += ESCAPED_CHARACTERS[index];
    } else if (letter == '/') {
        characters += letter;
    } else if (letter == 'u') {
        const std::string digits = EncodeUtf8(text.substr(position, 4));
        std::uint16_t unit = 0;
        // Accepted only when all four characters are hexadecimal digits. Otherwise the position
        // stays just after the 'u' and those characters are read as the rest of the string.
        if (std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16).ptr - digits.data() == 4) {
            AppendCodeUnit(characters, unit);
            position += 4;
        }
    }
}

JsonValue JSONParser::ReadValue(Token token, int depth) {
    if (token == Token::Literal)
        return std::move(literal);
    if (token != Token::CurlyOpen && token != Token::SquaredOpen)
        return JsonValue();
    // The outermost container arrives with depth 0, so 64 levels are read and the 65th is refused.
    if (depth == MAX_DEPTH) {
        position = text.size(); // which fails everything around it too
        return JsonValue();
    }
    return token == Token::CurlyOpen ? ReadDictionary(depth + 1) : ReadList(depth + 1);
}

JsonValue JSONParser::ReadDictionary(int depth) {
    JsonValue dictionary(Kind::Dictionary);
    for (Token token; (token = NextToken()) != Token::CurlyClose;) {
        if (token == Token::Comma)
            continue;
        // Moved out before the next NextToken call, which may overwrite the literal. A null key
        // fails the dictionary, as does a token that is no literal.
        JsonValue key = token == Token::Literal ? std::move(literal) : JsonValue();
        if (key.IsNone() || NextToken() != Token::Colon)
            return JsonValue();
        dictionary.Add(std::move(key), ReadValue(NextToken(), depth));
    }
    return dictionary;
}

JsonValue JSONParser::ReadList(int depth) {
    JsonValue list(Kind::List);
    for (Token token; (token = NextToken()) != Token::SquaredClose;) {
        if (token == Token::None || token == Token::Colon)
            return JsonValue();
        if (token != Token::Comma)
            list.Append(ReadValue(token, depth));
    }
    return list;
}

} // namespace Pelajson
