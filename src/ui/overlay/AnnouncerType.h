#pragma once

#include "engine/data/Enum.h"

// The banners that praise or prompt the player.
ENGINE_ENUM(AnnouncerType, None = 0, Cool = 1, LevelCompleted = 2, Amazing = 3, NiceKick = 4, SoClose = 7,
            SecondKick = 8, ThirdKick = 9, Excellent = 10, NewLocation = 11, UpgradeAndPlay = 12, FamilyReunion = 13,
            HoleInOne = 14, IdealKick = 15);
