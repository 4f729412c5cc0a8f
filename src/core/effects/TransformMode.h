#pragma once

#include "engine/data/Enum.h"

// Whether an effect's position and rotation are given relative to its parent, or in the world.
ENGINE_ENUM(TransformMode, Local, World);
