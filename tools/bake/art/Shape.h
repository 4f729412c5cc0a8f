#pragma once

#include "art/Packer.h"
#include "engine/sprites/SpriteShape.h"

namespace bake {

// The cells of a picture that filtering can draw anything from, when enough of it is clear to be worth leaving out.
std::optional<engine::SpriteShape> FindShape(const Picture& picture);

} // namespace bake
