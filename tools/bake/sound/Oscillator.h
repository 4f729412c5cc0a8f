#pragma once

#include "sound/Audio.h"
#include "sound/Recipe.h"

namespace bake {

// A periodic wave whose pitch may change with every sample.
class Oscillator {
public:
    float Sine(float hertz, float phaseShift = 0);
    float Triangle(float hertz);
    float Square(float hertz);
    float Saw(float hertz);

private:
    // Returns the step taken, in cycles.
    float Advance(float hertz);

    float phase = 0; // cycles
};

// The frequency at one frame of a sound that is `length` frames long.
float PitchAt(const Envelope& pitch, Wobble vibrato, std::size_t frame, std::size_t length);

Audio RenderTone(const Tone& tone, Noise& noise);

} // namespace bake
