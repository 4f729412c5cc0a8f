#pragma once

#include "engine/base/Guid.h"

#include <string_view>
#include <vector>

struct SoundByAnimation;

// The sounds that one character has started, so that it can fall silent.
class SoundGroup {
public:
    void Play(std::string_view key);
    // In place of those that are playing.
    void Replace(std::string_view key);
    // Each entry for that clip replaces what is playing.
    void PlayForAnimation(const std::vector<SoundByAnimation>& infos, std::string_view animationName);
    void StopAll();

private:
    std::vector<engine::Guid> playbacks;
};
