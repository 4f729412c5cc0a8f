/*
 * Rewrites text in single passes that build a new string or edit their own copy, so the caller's
 * text stays as it was. Format and Replace do not scan what they have just inserted, so an
 * argument or replacement may itself contain a placeholder or the searched text.
 */
#include "core/text/StringExtension.h"

#include "core/text/NumberText.h"

#include <algorithm>

namespace StringExtension {
namespace {

constexpr char ASCII_NL = '\n';
constexpr char ASCII_WS = ' ';
constexpr std::string_view DIGITS = "0123456789";

// Takes a run of digits only, possibly empty. With 1234 the head is one digit and the next is 2,
// which gives "1.2k"; 1034 gives "1k", as a zero decimal is dropped. From three head digits on
// there is no decimal: 123456 gives "123k".
std::string Shorten(std::string_view digits) {
    if (digits.size() <= 3)
        return std::string(digits);
    const bool isThousands = digits.size() < 7;
    const std::size_t head = digits.size() - (isThousands ? 3 : 6);
    std::string text(digits.substr(0, head));
    if (head <= 2 && digits[head] != '0')
        text += {'.', digits[head]};
    return text + (isThousands ? 'k' : 'M');
}

} // namespace

std::string GetShortNumberForm(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        // When no digit is left, both positions become the text's size: the rest is copied,
        // Shorten gets an empty run and the loop ends.
        const std::size_t start = std::min(text.find_first_of(DIGITS), text.size());
        const std::size_t end = std::min(text.find_first_not_of(DIGITS, start), text.size());
        result.append(text.substr(0, start)).append(Shorten(text.substr(start, end - start)));
        text.remove_prefix(end);
    }
    return result;
}

std::string Format(std::string_view format, std::initializer_list<std::string_view> arguments) {
    std::string result;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const std::size_t close = format[i] == '{' ? format.find('}', i) : format.npos;
        // An index of arguments.size() stands for "no placeholder". Then only this one character
        // is copied and the scan goes on behind it, so "{{0}" still has its inner "{0}" filled.
        const std::size_t index =
            close == format.npos
                ? arguments.size()
                : NumberText::Parse<std::size_t>(format.substr(i + 1, close - i - 1)).value_or(arguments.size());
        if (index < arguments.size()) {
            result += arguments.begin()[index];
            i = close;
        } else {
            result += format[i];
        }
    }
    return result;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty search text would be found at position 0 forever, so it skips the loop and the text
    // is returned whole.
    for (std::size_t found; !from.empty() && (found = text.find(from)) != text.npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::string RemoveChars(std::string text, char removeChar) {
    std::erase(text, removeChar);
    return text;
}

std::string RemoveCharsNewline(std::string text) {
    return RemoveChars(std::move(text), ASCII_NL);
}

std::string RemoveCharsWhiteSpace(std::string text) {
    return RemoveChars(std::move(text), ASCII_WS);
}

std::string RemoveCharsControl(std::string text) {
    // The parameter is unsigned because, where char is signed, the bytes of non-ASCII UTF-8
    // characters would be negative and be erased as control characters.
    std::erase_if(text, [](unsigned char c) { return c < ASCII_WS && c != ASCII_NL; });
    return text;
}

std::string PascalToSnakeCase(std::string_view text) {
    std::string result;
    for (const char c : text) {
        const bool isUpper = c >= 'A' && c <= 'Z';
        // Each capital gets its own underscore, so "HTTPCode" becomes "h_t_t_p_code".
        if (isUpper && !result.empty())
            result += '_';
        result += isUpper ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return result;
}

} // namespace StringExtension
