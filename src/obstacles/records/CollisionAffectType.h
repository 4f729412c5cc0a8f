#pragma once

#include "engine/data/Enum.h"

// What a hit does to the penguin afterwards: it picks his animation, his voice and his trail.
ENGINE_ENUM(CollisionAffectType, None = 0, Neutral = 1, Ground = 4, Kick = 6, AfterPositiveObstacle = 8,
            GryfAfterBit = 9, GryfAfterFlyHard = 10, AfterVenom = 11, GryfAfterFight = 12, Bang = 14, Hole = 15,
            AfterLegs = 16);
