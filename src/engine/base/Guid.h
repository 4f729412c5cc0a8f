#pragma once

#include "engine/data/Forward.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A random 128-bit identifier; all zero, the default, means none.
struct Guid {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    static Guid New();
    // Reads the form that ToString writes, in either case.
    static std::optional<Guid> Parse(std::string_view text);
    static void Describe(Fields<Guid>&) {}

    bool IsEmpty() const { return *this == Guid{}; }
    // Lower-case hexadecimal digits in groups of 8-4-4-4-12.
    std::string ToString() const;

    auto operator<=>(const Guid&) const = default;
};

} // namespace engine
