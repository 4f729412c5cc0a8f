/*
 * Holds one camera shake as plain data; a default one has no duration, radius or frozen axis.
 */
#pragma once

#include "engine/data/Enum.h"
#include "engine/data/Forward.h"

ENGINE_ENUM(CameraShakeConstraints, None = 0, FreezeX = 1, FreezeY = 2);

struct ShakeSettings {
    static void Describe(engine::Fields<ShakeSettings>& fields);

    float duration = 0; // seconds
    float radius = 0;
    CameraShakeConstraints constraints = CameraShakeConstraints::None;
};
