#pragma once

#include "playtest/sheet/Studio.h"

namespace engine {
class Clip;
class Skeleton;
} // namespace engine

// Each of these photographs one row of a sheet.
namespace playtest {

using Strip = std::vector<engine::Image>;

// From its first moment to its last. A frame names the events since the one before.
Strip ShootClip(Studio& studio, engine::Skeleton& skeleton, const engine::Clip& clip, int frames);
// Plays the template's emitters, looped if asked. One that leaves a trail is flown to the left.
Strip ShootEffect(Studio& studio, const std::string& path, bool loops, int frames);
// As it stands after waking, and then at quarters of a second.
Strip ShootTemplate(Studio& studio, const std::string& path, int frames);

} // namespace playtest
