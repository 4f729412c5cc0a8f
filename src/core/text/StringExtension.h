#pragma once

#include <initializer_list>
#include <string>

namespace StringExtension {

// Shortens every run of digits, cutting rather than rounding: 1234 to "1.2k", 123456789 to "123M".
std::string GetShortNumberForm(std::string_view text);

// Puts the arguments in place of "{0}", "{1}" and so on. Any other brace is left alone, so the format may be a text
// from the string table.
std::string Format(std::string_view format, std::initializer_list<std::string_view> arguments);
// Every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

std::string RemoveChars(std::string text, char removeChar);
std::string RemoveCharsNewline(std::string text);
std::string RemoveCharsWhiteSpace(std::string text);
// Keeps line feeds.
std::string RemoveCharsControl(std::string text);

// "ValidationFailed" to "validation_failed".
std::string PascalToSnakeCase(std::string_view text);

} // namespace StringExtension
