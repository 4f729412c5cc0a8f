/*
 * Generates tones sample by sample. The waves advance one shared phase, kept between 0 and 1,
 * before they read it, so a change of pitch bends the wave without a jump. RenderTone drives two
 * oscillators, whose phases must stay apart: one gives the sound, the other shifts the phase of a
 * sine.
 */
#include "sound/Oscillator.h"

#include <cmath>

namespace bake {
namespace {

// A ramp with its jump rounded off over two samples, which keeps it from aliasing.
float SmoothRamp(float phase, float step) {
    // Both ends are bent to 0: at phase 0 the ramp's -1 gains 1, and close to phase 1 its 1 loses
    // 1.
    const float ramp = 2 * phase - 1;
    if (phase < step)
        return ramp + (1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step)
        return ramp - (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return ramp;
}

float Fraction(float value) {
    return value - std::floor(value);
}

} // namespace

float Oscillator::Sine(float hertz, float phaseShift) {
    Advance(hertz);
    return std::sin(TURN * phase + phaseShift);
}

float Oscillator::Triangle(float hertz) {
    Advance(hertz);
    // The quarter cycle makes the wave start at 0 and rise, as a sine does: phase 0.25 gives 1.
    return 1 - 4 * std::abs(Fraction(phase + 0.25f) - 0.5f);
}

float Oscillator::Square(float hertz) {
    const float step = Advance(hertz);
    // Two ramps half a cycle apart differ by a constant: at phase 0.25 it is 0.5 + 0.5 = 1, at
    // 0.75 it is -1.
    return SmoothRamp(Fraction(phase + 0.5f), step) - SmoothRamp(phase, step);
}

float Oscillator::Saw(float hertz) {
    const float step = Advance(hertz);
    return SmoothRamp(phase, step);
}

float Oscillator::Advance(float hertz) {
    const float step = hertz / SAMPLE_RATE;
    phase = Fraction(phase + step);
    return step;
}

float PitchAt(const Envelope& pitch, Wobble vibrato, std::size_t frame, std::size_t length) {
    const float semitones = vibrato.depth * std::sin(TURN * vibrato.hertz * ToSeconds(frame));
    return pitch.Geometric(Progress(frame, length)) * SemitonesToRatio(semitones);
}

Audio RenderTone(const Tone& tone, Noise& noise) {
    Audio audio(ToFrames(tone.length));
    Oscillator carrier;
    Oscillator modulator;
    for (std::size_t i = 0; i < audio.size(); ++i) {
        const float hertz = PitchAt(tone.pitch, tone.vibrato, i, audio.size());
        const float fm = modulator.Sine(hertz * tone.fmRatio) * tone.fmDepth.Linear(Progress(i, audio.size()));
        float sample = 0;
        switch (tone.wave) {
        case Wave::Sine: sample = carrier.Sine(hertz, fm); break;
        case Wave::Triangle: sample = carrier.Triangle(hertz); break;
        case Wave::Square: sample = carrier.Square(hertz); break;
        case Wave::Saw: sample = carrier.Saw(hertz); break;
        case Wave::Noise: sample = noise.Next(); break;
        }
        audio[i] = {sample, sample};
    }
    return audio;
}

} // namespace bake
