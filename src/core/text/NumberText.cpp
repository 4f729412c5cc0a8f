/*
 * Formats floating-point numbers as text, and RoundTrip keeps the short form only if Parse reads
 * the same value back from it.
 */
#include "core/text/NumberText.h"

#include <cmath>
#include <fmt/core.h>

namespace NumberText {
namespace {

template <class T>
std::string ShortestOf(T value, int usualDigits, int fullDigits) {
    const std::string text = General(value, usualDigits);
    // NaN equals nothing, so it takes the second branch, which gives "NaN" again.
    return Parse<T>(text) == value ? text : General(value, fullDigits);
}

} // namespace

std::string General(double value, int digits) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero also equals 0, so it loses its sign here.
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

std::string RoundTrip(float value) {
    return ShortestOf(value, 7, 9);
}

std::string RoundTrip(double value) {
    return ShortestOf(value, 15, 17);
}

} // namespace NumberText
