#pragma once

#include "engine/data/Enum.h"

// Savanna, desert, jungle, autumn forest and twilight valley.
ENGINE_ENUM(BackgroundType, None = 0, CoreLocation = 1, Egypt = 2, Jungle = 3, Forest = 4, Wakanda = 5);

ENGINE_ENUM(BackgroundLayerType, None = 0, Ground = 1, House = 2, Tree = 3, Board = 4, Decals = 5);

// Landmarks that a layer shows once when asked. The first is a ringed planet.
ENGINE_ENUM(SelectableBackgroundLayerType, None = 0, DeathStar = 1, Pyramids = 2, Sphinx = 3, Moon = 4);

// Layers that come and go during a match: the airship.
ENGINE_ENUM(AdditionalBackgroundLayerType, None = 0, FortniteBus = 1);
