#pragma once

#include "engine/data/Enum.h"

// How the player aims. The saved game and the tutorials name it too, so it stands outside BeatingCharacter.
ENGINE_ENUM(ControlType, None = 0, SimpleArrow = 1, ParabolicTrajectory = 2);
