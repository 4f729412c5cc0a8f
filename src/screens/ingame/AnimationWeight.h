#pragma once

#include "core/random/Weightable.h"

#include <string>

// One of several clips. Content maps each name to its weight.
struct AnimationWeight : RandomWeightable {
    static void Describe(engine::Fields<AnimationWeight>& fields);

    const std::string& AnimationName() const { return animationName; }

    std::string animationName;
};
