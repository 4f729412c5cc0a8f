#pragma once

#include "engine/data/Enum.h"

// The patterns that a device can play.
ENGINE_ENUM(VibrationType, None = 0, Standard = 1, Alert = 2, Peek = 10, Pop, Cancel, TryAgain, Failed,
            NotificationSuccess = 100, NotificationWarning, NotificationError, ImpactLight, ImpactMedium, ImpactHeavy,
            Selection);

// The moments of the game that can be felt; VibrationSettings gives each its pattern.
ENGINE_ENUM(VibrationCustomTypes, None = 0, VultureDrop, WeakHit, MiddleHit, StrongHit, AmazingHit, GroundCollison,
            GroundRolling, ButtonUI, ButtonUpgrade, Leaderboard, AssFatality, GroundSliding, GiraffeSwallow,
            GiraffeSpittle, GiraffeLegsKick, ElephantSpittle = 20, ComeInHole = 30, ArrowContollerSimpleHit = 40,
            ArrowControllerIdealKick);
