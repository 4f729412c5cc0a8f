#pragma once

#include "engine/data/Enum.h"

namespace engine {

// What cameras and casts select objects by: one bit on an object, any number of them in a mask.
// An object on None takes its parent's layer, and World at the top.
ENGINE_ENUM(Layer, None = 0, World = 1, Interface = 2, Player = 4, All = -1);

} // namespace engine
