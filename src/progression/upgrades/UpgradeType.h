#pragma once

#include "engine/data/Enum.h"

// An upgrade's level is saved under its name here.
ENGINE_ENUM(UpgradeType, None = 0, BeatForce = 1, MoneyMultiplayer = 4, MaxVelocity = 8);
