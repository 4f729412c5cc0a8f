#pragma once

#include <charconv>
#include <optional>
#include <string>

// Numbers as saves and servers spell them, in any locale.
namespace NumberText {

// Nothing unless the whole text is one number that a T can hold.
template <class T>
std::optional<T> Parse(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc{} && result.ptr == end ? std::optional(value) : std::nullopt;
}

// At most so many significant digits, without trailing zeros: "0.25", "1E+07".
std::string General(double value, int digits);
// With 7 digits (15 for a double), or with 9 (17) when those do not read back as the same number.
std::string RoundTrip(float value);
std::string RoundTrip(double value);

} // namespace NumberText
