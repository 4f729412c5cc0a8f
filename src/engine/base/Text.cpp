#include "engine/base/Text.h"

#include <bit>

namespace engine {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

bool IsCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

int EncodedLength(char32_t code) {
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return REPLACEMENT;

    char32_t code = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return REPLACEMENT;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return IsCharacter(code) && EncodedLength(code) == length ? code : REPLACEMENT;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    DecodeUtf8(text, characters);
    return characters;
}

void DecodeUtf8(std::string_view text, std::u32string& characters) {
    characters.clear();
    characters.reserve(text.size());
    while (!text.empty())
        characters += TakeCharacter(text);
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        const char32_t code = IsCharacter(character) ? character : REPLACEMENT;
        const int length = EncodedLength(code);
        const unsigned leadMark = length == 1 ? 0 : 0xFF00u >> length;
        bytes += static_cast<char>(leadMark | code >> 6 * (length - 1));
        for (int i = length - 2; i >= 0; --i)
            bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return bytes;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::string_view BeforeLast(std::string_view text, char mark) {
    const std::size_t found = text.size() > 1 ? text.rfind(mark, text.size() - 2) : text.npos;
    return found == text.npos ? std::string_view() : text.substr(0, found);
}

} // namespace engine
