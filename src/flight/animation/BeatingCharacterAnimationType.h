/*
 * Numbers the bear's clips and the strengths of his hit. A clip type's name is also the name of
 * its clip when animationsSettings has no row for it, so renaming a value changes which clip is
 * looked up.
 */
#pragma once

#include "engine/data/Enum.h"

/* The first idles fill 1 to 19 and AppearRotate is 20, so one more idle in that run would share
   its number; later idles go on from 201. */
ENGINE_ENUM(BeatingCharacterAnimationType, None = 0, Idle, IdleAss, IdleDanceBackpack, IdleFart, IdleWrestler,
            IdleIcecream, IdleRobot, IdleJoy, IdleHorn, IdleStick, IdleMoney, IdleDanceTakeL, IdleDanceFresh,
            IdleFlipSexy, IdleHandLegDance, IdleDanceHandsUp, IdleDanceRapper, IdleDanceRapperTwo, IdleDanceRapperJump,
            AppearRotate = 20, AppearBraking, AppearWave, AppearSuperhero, AppearGolfcart, AppearRun, AppearBestMates,
            HitStrong = 33, HitMiddle, HitWeak, FromStrongToIdle = 40, FromMiddleToIdle, FromWeakToIdle,
            WaitingFlamingo, TakeFlamigoProcessing, Joy = 51, UpgradeJoy = 61, Jump, ChameleonColor = 100,
            NonChameleonColor, AppearGolfcartFrame = 120, AimGolf = 149, AimIdleGolf, AimIdleGolfBodyControl,
            AimIdleGolfHandControl, AimIdleGolfStart, AimIdleShitAppear, AimIdleGolfFullForce, IdleThisIsAmerica = 201,
            IdleAyo, IdleDanceCircle, IdleDanceJubilation, IdleDanceOrangeJuice);

ENGINE_ENUM(BeatingType, None = 0, WeakHit = 1, MiddleHit = 2, StrongHit = 3);
