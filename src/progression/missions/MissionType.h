/*
 * Names the kinds of mission, and the states, difficulties, rewards and goals that they can have.
 */
#pragma once

#include "engine/data/Enum.h"

// A mission's state is saved under keys that end in its name here.
ENGINE_ENUM(MissionType, None = 0, FlyThroughElephant = 1, FlyUnderGiraffe = 2, HitSnakes = 3, FlyOverBaobabs = 5,
            FlyGiraffeMouth = 7, FlyOverElephant = 8, UseVulture = 9, FlyOverAnimals = 10, BreakRecord = 11,
            FlyFeenInDay = 13, LauchPenguinTimes = 15, UpgradeTimes = 16, SpendCoins = 17, OpenChests = 18,
            PlayDifferentSticks = 19, PlayTimesWithStick = 20, CatchInHoleTimes = 21);

// MarkActive leads to InProgress, full progress to Reached and Claim to Claimed; MarkInactive
// leads back to Inactive.
ENGINE_ENUM(MissionProgressType, None = 0, Inactive = 1, InProgress = 2, Reached = 3, Claimed = 4);
ENGINE_ENUM(MissionDifficultyType, None = 0, Easy = 1, Normal = 2, Hard = 3);
ENGINE_ENUM(MissionRewardType, None = 0, Coin = 1);
// A calculated goal comes from code in MissionQuantitative::NeededValue, a fixed one from the
// mission's own data.
ENGINE_ENUM(MissionValueType, CalculatedValue = 0, FixedValue = 1);
