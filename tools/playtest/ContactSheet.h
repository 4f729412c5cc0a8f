#pragma once

#include "engine/render/Texture.h"

#include <span>

namespace playtest {

// Pictures of one size in rows, with a thin line between them. There must be at least one.
engine::Image ContactSheet(std::span<const engine::Image> pictures, int columns);

} // namespace playtest
