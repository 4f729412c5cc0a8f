/*
 * Conversions between the units of sound, and the basic sums on whole stretches of it.
 */
#include "sound/Audio.h"

#include <algorithm>
#include <cmath>

namespace bake {

// Negative times become 0, as the result is unsigned.
std::size_t ToFrames(double seconds) {
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * SAMPLE_RATE));
}

float ToSeconds(std::size_t frames) {
    return static_cast<float>(frames) / SAMPLE_RATE;
}

float DecibelsToGain(float decibels) {
    // Every 20 decibels are a factor of ten, so -20 gives 0.1.
    return std::pow(10.0f, decibels / 20);
}

float SemitonesToRatio(float semitones) {
    return std::exp2(semitones / 12);
}

float Progress(std::size_t index, std::size_t count) {
    // A single thing counts as the first, which avoids dividing by zero.
    return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0;
}

void MixInto(Audio& mix, const Audio& audio, std::size_t start, float gain) {
    // Never shrinks the mix; any gap before `start` is silence.
    mix.resize(std::max(mix.size(), start + audio.size()));
    for (std::size_t i = 0; i < audio.size(); ++i)
        mix[start + i] += audio[i] * gain;
}

void Amplify(Audio& audio, float gain) {
    for (Frame& frame : audio)
        frame *= gain;
}

float Peak(Frame frame) {
    return std::max(std::abs(frame.left), std::abs(frame.right));
}

float Peak(const Audio& audio) {
    float peak = 0;
    for (Frame frame : audio)
        peak = std::max(peak, Peak(frame));
    return peak;
}

} // namespace bake
