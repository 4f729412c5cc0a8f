/*
 * Lists the kinds of fruit, with None for no fruit.
 */
#pragma once

#include "engine/data/Enum.h"

ENGINE_ENUM(FruitType, None, Grapes, Pinapple, Orange, Strawberry);
