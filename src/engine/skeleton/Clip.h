#pragma once

#include "engine/math/Easing.h"

#include <span>
#include <string>
#include <vector>

namespace engine {

// A named moment of a clip.
struct ClipEvent {
    std::string name;
    float time = 0;
    int value = 0;
};

// One animation of a rig. A pose is a row of numbers, one for each channel of the rig; a clip changes some of them.
class Clip {
public:
    struct Key {
        float time = 0;
        float value = 0;
        Easing easing = Easing::Smooth; // leads into this key
    };
    struct Timeline {
        int channel = 0;
        std::vector<Key> keys; // in order of time, never empty

        float ValueAt(float time) const;
    };
    struct Wave {
        int channel = 0;
        float amplitude = 0;
        float cycles = 1;
        float phase = 0;
    };

    const std::string& Name() const { return name; }
    float Duration() const { return duration; }
    // Seconds of cross-fade when it is entered.
    float Mix() const { return mix; }
    // In order of time.
    const std::vector<ClipEvent>& Events() const { return events; }
    const std::vector<Timeline>& Timelines() const { return timelines; }
    // The channel of a wave always has a timeline too.
    const std::vector<Wave>& Waves() const { return waves; }

    // Overwrites the channels that it touches.
    void Apply(float time, std::span<float> pose) const;

private:
    friend class ClipReader;

    std::string name;
    float duration = 0;
    float mix = 0;
    std::vector<ClipEvent> events;
    std::vector<Timeline> timelines;
    std::vector<Wave> waves;
};

} // namespace engine
