#pragma once

#include "engine/data/Enum.h"

// The jokes that the bear and the penguin play together.
ENGINE_ENUM(HistoryIdleType, None = 0, Fart, Stick, Horn, Money, HandLegDance, DanceHandsUp, DanceRapper,
            DanceRapperTwo, DanceRapperJump, ThisIsAmerica, Ayo, DanceCircle, DanceFresh, DanceBackpack, DanceTakeL,
            DanceJubilation, DanceOrangeJuice);
