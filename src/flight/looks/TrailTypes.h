/*
 * None is the default of a trail's settings and of the penguin.
 */
#pragma once

#include "engine/data/Enum.h"

ENGINE_ENUM(TrailTypes, None = 0, Default = 1, Star = 2, TreeSliding = 3, Venom = 4, VenomBreak = 5, Deadpool = 6);
