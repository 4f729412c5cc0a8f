// Apart from the rest of Resources, so that the bake can use it without a world.

#include "engine/assets/Resources.h"

#include <fmt/core.h>

namespace engine {

std::string Resources::Identifier(std::string_view path) {
    const auto fnv1a = [path](std::uint64_t hash) {
        for (const char byte : path)
            hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001B3;
        return hash;
    };
    const std::uint64_t first = fnv1a(0xCBF29CE484222325);
    return fmt::format("{:016x}{:016x}", first, fnv1a(first));
}

} // namespace engine
