/*
 * Builds identifiers from two 64-bit draws and converts them to and from 36 characters of text,
 * where high supplies the first three groups and low the last two.
 */
#include "engine/base/Guid.h"

#include "engine/math/Random.h"

#include <fmt/core.h>

#include <charconv>

namespace engine {

Guid Guid::New() {
    RandomSource& random = CosmeticRandom();
    return {random.NextBits(), random.NextBits()};
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    if (text.size() != 36 || text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-')
        return std::nullopt;
    std::string digits(text);
    // Finds hyphens outside the four checked places too, so exactly 32 characters remain, 16 for
    // each half.
    if (std::erase(digits, '-') != 4)
        return std::nullopt;
    const auto readHalf = [](const char* begin, std::uint64_t& half) {
        // Parsing stops at the first character that is not a hexadecimal digit, so ending early
        // means bad text.
        return std::from_chars(begin, begin + 16, half, 16).ptr == begin + 16;
    };
    Guid guid;
    if (readHalf(digits.data(), guid.high) && readHalf(digits.data() + 16, guid.low))
        return guid;
    return std::nullopt;
}

std::string Guid::ToString() const {
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFFF, low >> 48,
                       low & 0xFFFFFFFFFFFF);
}

} // namespace engine
