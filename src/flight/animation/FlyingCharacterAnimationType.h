/*
 * Names the penguin's clips, and the clip events that call for an effect of their own.
 */
#pragma once

#include "engine/data/Enum.h"

/* Names without a number count on from the one before: StandUp is 48, so StayIdle is 49 and Idle
   50, while IdleBall starts again at 52. A name put in the middle of a run shifts those after it,
   so add at the end of a run. Renaming matters too, as a clip is named after its type unless
   animationsSettings says otherwise. */
ENGINE_ENUM(FlyingCharacterAnimationType, None = 0, Collision, Collision_spine, Collision_spine_double,
            CollisionObstacle, StandUp = 48, StayIdle, Idle, IdleBall = 52, IdleBearFart, IdleSexy, IdleSwimming,
            IdleAwake, IdleHorn, IdleStick, IdleMoney, IdleHandLegDance, IdleDanceHandsUp, IdleDanceRapper,
            IdleDanceRapperTwo, IdleDanceRapperJump, IdleThisIsAmerica, IdleAyo, IdleDanceCircle, IdleDanceTakeL,
            IdleDanceFresh, IdleDanceBackpack, IdleDanceJubilation, IdleDanceOrangeJuice, FinishDust = 100, FinishStars,
            FinishBurningButt, FlySimple = 150, FlySuperman, FlySexy, FlyWing, FlyStar, FlyCentrifuge, FlyAss,
            FlyAssSWay, FlySwiming, RollingSimple = 200, RollingQuick, RollingToBreaking, RollingToFireAss,
            RollingToBreakSand, RollisngRotating = 210, RollingRotatingToHz, Hz, SlidingSimple = 250, SlidingObstacle,
            SlidingOnStommak, CollisionVulture = 300, CollisionVultureStruggle, CollisionVulturePush,
            CollisionVultureStrugglePush, FightWithVulture, CollisionVultureFightPush, BadSliding = 325,
            UpgradeJoy = 351, CollisionVultureBit = 401, ResultTwerk = 501, ResultJump, ResultSlip, ResultClap,
            ResultGloves, ResultBigFish, ResultFish, ResultRainbow, SlidingFire = 601, SlidingFireFinish,
            SlidingInHole = 701);

ENGINE_ENUM(FlyingCharacterAnimationEventType, None = 0, SandSwim = 1);
