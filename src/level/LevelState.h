/*
 * Names the stages of a level. Play can go from 10 back to 5, so the numbers give no order.
 */
#pragma once

#include "engine/data/Enum.h"

ENGINE_ENUM(LevelState, None = 0, MainMenu = 1, GameInit = 2, Offerwall = 3, StartPlaying = 4, WaitingKickInGame = 5,
            AbilityTest1InGame = 6, PenguinMoving = 7, AbilityTest2InGame = 8, LevelFinish = 9,
            WaitingAppearCharacters = 10, TutorialInit = 50, TutorialFirstAppear = 51, TutorialStoped = 99);
