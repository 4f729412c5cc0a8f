#pragma once

#include "engine/data/Enum.h"

// The kinds of joke that the level asks an idle character for.
ENGINE_ENUM(CharacterInteractType, None = 0, Dance = 1, NotDance = 2, History = 3, NotHistory = 4, PenguinOnly = 5,
            BearOnly = 6);
