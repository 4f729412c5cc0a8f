#pragma once

#include "engine/data/Enum.h"

// How the bear first appears in a level.
ENGINE_ENUM(BearInitType, None = 0, WaitingFlamingo = 1, AppearOnGolfcart = 2);
