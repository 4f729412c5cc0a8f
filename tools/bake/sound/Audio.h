#pragma once

#include <cstddef>
#include <numbers>
#include <random>
#include <vector>

namespace bake {

constexpr int SAMPLE_RATE = 44100;
constexpr float TURN = 2 * std::numbers::pi_v<float>;

// One instant of stereo sound; full scale is 1.
struct Frame {
    float left = 0;
    float right = 0;

    Frame operator+(Frame other) const { return {left + other.left, right + other.right}; }
    Frame operator-(Frame other) const { return {left - other.left, right - other.right}; }
    Frame operator*(float gain) const { return {left * gain, right * gain}; }
    Frame& operator+=(Frame other) { return *this = *this + other; }
    Frame& operator*=(float gain) { return *this = *this * gain; }
};

using Audio = std::vector<Frame>;

// Random numbers from -1 to 1, the same on every machine.
class Noise {
public:
    float Next() { return static_cast<float>(generator()) / 2147483648.0f - 1; }

private:
    std::mt19937 generator;
};

std::size_t ToFrames(double seconds);
float ToSeconds(std::size_t frames);
float DecibelsToGain(float decibels);
float SemitonesToRatio(float semitones);

// How far `index` is through `count` things: 0 at the first, 1 at the last.
float Progress(std::size_t index, std::size_t count);

// Adds `audio` to `mix`, which grows as needed.
void MixInto(Audio& mix, const Audio& audio, std::size_t start, float gain = 1);
void Amplify(Audio& audio, float gain);

float Peak(Frame frame);
float Peak(const Audio& audio);

} // namespace bake
