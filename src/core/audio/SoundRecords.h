#pragma once

#include "core/random/Weightable.h"

#include <string>
#include <vector>

// One of several sounds. Content lists bare keys for equal chances, or maps each key to its weight.
struct SoundByAnimationWeights : RandomWeightable {
    static void Describe(engine::Fields<SoundByAnimationWeights>& fields);
    static bool ReadShortForm(const engine::DataNode& node, SoundByAnimationWeights& value);
    // Drawn by weight; empty when there are none.
    static std::string Pick(const std::vector<SoundByAnimationWeights>& choices);

    std::string audioKey;
};

// What is heard when a clip starts.
struct SoundByAnimation {
    static void Describe(engine::Fields<SoundByAnimation>& fields);

    std::string AudioKey() const { return SoundByAnimationWeights::Pick(audioKeys); }

    std::string animationName;
    std::vector<SoundByAnimationWeights> audioKeys;
};

// What is heard at an event of a clip.
struct SoundByAnimationEvent {
    static void Describe(engine::Fields<SoundByAnimationEvent>& fields);

    std::string AudioKey() const { return SoundByAnimationWeights::Pick(audioKeys); }

    std::string eventName;
    std::vector<SoundByAnimationWeights> audioKeys;
};

// The same with no choice. Content maps each event to its key.
struct SoundByEvent {
    static void Describe(engine::Fields<SoundByEvent>& fields);

    std::string soundKey;
    std::string animationEvent;
};
