/*
 * Numbers the screens explicitly, with gaps at 4, 8 and 10.
 */
#pragma once

#include "engine/data/Enum.h"

ENGINE_ENUM(GUIScreenType, None = 0, Loading = 1, Game = 2, Menu = 3, DailyGift = 5, Roulette = 6, Universal = 7,
            LeaderBoard = 9, Loader = 11, Home = 12);
