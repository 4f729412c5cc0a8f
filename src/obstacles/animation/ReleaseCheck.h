#pragma once

#include <string_view>

namespace engine {
class Clip;
class ContentCheck;
} // namespace engine

// Checks on the clips that hold the penguin. A mistake in one would strand a throw.
namespace ReleaseCheck {

// The clip must send the event once, between the two times.
void Require(engine::ContentCheck& check, const engine::Clip& clip, std::string_view event, float earliest,
             float latest);
// Whatever the first event begins, the second must end, no later than that time.
void RequirePair(engine::ContentCheck& check, const engine::Clip& clip, std::string_view opening,
                 std::string_view closing, float latest);

} // namespace ReleaseCheck
