#pragma once

#include "engine/data/Enum.h"

// What the penguin is doing. Only Flying, Sliding, Rolling and TreeSliding move it by themselves.
ENGINE_ENUM(FlyingCharacterState, None = 0, Flying = 1, Sliding = 2, Rolling = 3, GryfFlying = 4, Result = 10,
            InMenu = 13, WaitHit = 14, TreeSliding = 15, BadStop = 17, Hole = 22, Venom = 23, Finish = 50,
            FinishInObstacle = 51, PrepareToBone = 1024, CustomVenomTweener = 1025);
