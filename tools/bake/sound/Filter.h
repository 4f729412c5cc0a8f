#pragma once

#include "sound/Audio.h"

#include <algorithm>
#include <cmath>

namespace bake {

// A two-pole state-variable filter: it stays stable however fast it is swept. `Sample` is float or Frame.
template <class Sample>
class Filter {
public:
    struct Bands {
        Sample low;
        Sample band; // unity gain at the centre
        Sample high;
    };

    static constexpr float FLAT = 0.707f; // the resonance that adds no peak

    explicit Filter(float hertz = 1000, float resonance = FLAT) { Tune(hertz, resonance); }

    void Tune(float hertz, float resonance) {
        rate = std::tan(TURN / 2 * std::min(hertz / SAMPLE_RATE, 0.45f));
        damping = 1 / resonance;
        scale = 1 / (1 + rate * (rate + damping));
    }

    Bands Process(Sample input) {
        const Sample high = (input - bandState * (rate + damping) - lowState) * scale;
        const Sample band = high * rate + bandState;
        const Sample low = band * rate + lowState;
        bandState = high * rate + band;
        lowState = band * rate + low;
        return {low, band * damping, high};
    }

private:
    float rate = 0;
    float damping = 0;
    float scale = 0;

    Sample bandState{};
    Sample lowState{};
};

} // namespace bake
