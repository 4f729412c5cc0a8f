#pragma once

#include "engine/data/Enum.h"

// A track of obstacles that ends in the hole, or a turning ring of fruits to cut.
ENGINE_ENUM(LevelType, None, Sequence, Fruits);
