#pragma once

#include "engine/data/Fields.h"
#include "engine/scene/Transform.h"

#include <cmath>

// One band of something tall, and the clip that plays when it is hit.
template <class Animation>
struct AnimationByHeight {
    static void Describe(engine::Fields<AnimationByHeight>& fields) {
        fields.Add("partTransform", &AnimationByHeight::partTransform).Required();
        fields.Add("animationType", &AnimationByHeight::animationType);
    }

    // The nearest band, provided that they are listed in order of height: each is compared only with the one before.
    static Animation Pick(const std::vector<AnimationByHeight>& bands, float height) {
        const auto distance = [&](std::size_t i) { return std::abs(bands[i].partTransform->Position().y - height); };
        Animation picked = Animation::None;
        for (std::size_t i = 0; i < bands.size(); ++i)
            if (i == 0 || distance(i) < distance(i - 1))
                picked = bands[i].animationType;
        return picked;
    }

    engine::Ref<engine::Transform> partTransform;
    Animation animationType = Animation::None;
};
