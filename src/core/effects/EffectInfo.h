#pragma once

#include "engine/scene/Component.h"

// An effect that content asks for, and what carries it.
struct EffectInfo {
    static void Describe(engine::Fields<EffectInfo>& fields);

    std::string effectName;
    engine::Ref<engine::Transform> parent;
};

struct EffectByEvent : EffectInfo {
    static void Describe(engine::Fields<EffectByEvent>& fields);

    std::string eventName;
    float rotation = 0; // degrees
    float scale = 1;
    bool isNeedScale = false;
};

struct EffectByAnimation : EffectInfo {
    static void Describe(engine::Fields<EffectByAnimation>& fields);

    std::string animationName;
    float rotation = 0; // degrees
};
