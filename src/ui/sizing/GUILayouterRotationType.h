/*
 * Names the screen rotations; GUIOrientationManager takes Both as not yet read.
 */
#pragma once

#include "engine/data/Enum.h"

ENGINE_ENUM(GUILayouterRotationType, Both = 0, Portrait = 1, Landscape = 2);
