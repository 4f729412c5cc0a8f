#pragma once

#include "engine/data/Enum.h"

// The effect that an obstacle plays where it is hit. No value is 0.
ENGINE_ENUM(ObstacleCollisionFXType, None = 1, Horizontal = 2, Vertical = 3, ElephantAss = 4, TreeCollision = 5,
            Dust = 6, TreeFoligeCollision = 7);
