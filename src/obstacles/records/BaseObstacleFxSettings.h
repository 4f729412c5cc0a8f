#pragma once

#include "core/effects/TransformMode.h"
#include "engine/base/Ref.h"
#include "engine/data/Forward.h"

#include <string>

namespace engine {
class Transform;
}

// One effect of an obstacle, and where it plays.
struct BaseObstacleFxSettings {
    static void Describe(engine::Fields<BaseObstacleFxSettings>& fields);

    std::string fxName;
    engine::Ref<engine::Transform> transform;
    bool isLooped = false;
    TransformMode transformMode = TransformMode::Local;
    bool isOnPosition = false; // left where the transform stands, rather than carried by it
    bool isNeedInit = true;    // the animation cache ignores an entry without this
};
