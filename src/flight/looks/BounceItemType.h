#pragma once

#include "engine/data/Enum.h"

// The penguin's squashes.
ENGINE_ENUM(BounceItemType, None = 0, GroundRebounce = 1, ToGroundRollingRebound = 5, PositiveObstacleRebound = 10,
            PositiveGroundRebound = 11, PreGroundRebound = 12, NegativeObstacleRebound = 15, AfterLegs = 20,
            AfterKick = 25, AfterVenom = 30);
