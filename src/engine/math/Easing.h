#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The named ways of getting from 0 to 1 that clips and curves are written with.
enum class Easing : unsigned char { Smooth, Linear, In, Out, Back, Anticipate, Elastic, Bounce, Step };

// Exactly 0 at 0 and 1 at 1; Back, Anticipate and Elastic leave that range in between.
float Ease(Easing easing, float t);

// Content spells the names in lower case.
std::optional<Easing> EasingByName(std::string_view name);

} // namespace engine
