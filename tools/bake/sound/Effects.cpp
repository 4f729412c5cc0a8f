/*
 * Effects that reshape a sound, most of them in place. Envelopes are read by how far a frame or
 * repeat is through the whole, so the length of the sound at the time of the call matters. Echo
 * and reverb lengthen the sound first to make room for their tails, and TrimTail cuts off an end
 * too quiet to hear.
 */
#include "sound/Effects.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr float FADE_IN = 0.001f; // seconds
constexpr float FADE_OUT = 0.008f;
constexpr float INAUDIBLE = -50; // decibels below the peak

// A cubic curve through the frames around the position, with silence beyond both ends. On a whole
// position it gives that frame unchanged.
Frame Interpolate(const Audio& audio, double position) {
    const auto index = static_cast<std::size_t>(position);
    const auto t = static_cast<float>(position - static_cast<double>(index));
    const auto at = [&audio](std::size_t i) { return i < audio.size() ? audio[i] : Frame{}; };
    const Frame a = index > 0 ? at(index - 1) : Frame{};
    const Frame b = at(index);
    const Frame c = at(index + 1);
    const Frame d = at(index + 2);
    return b + (c - a + (a * 2 - b * 5 + c * 4 - d + ((b - c) * 3 + d - a) * t) * t) * (t / 2);
}

// Adds one ear's share of a room: parallel echoes that lose their treble, smeared by all-pass filters.
void AddRoom(Audio& audio, const Audio& dry, float Frame::*ear, std::size_t extraDelay, Reverb reverb) {
    constexpr std::size_t ECHO_DELAYS[] = {1087, 1213, 1301, 1399, 1481, 1567, 1669, 1777};
    constexpr std::size_t SMEAR_DELAYS[] = {563, 433, 337, 227};

    std::vector<float> wet(dry.size());
    for (const std::size_t delay : ECHO_DELAYS) {
        std::vector<float> line(delay + extraDelay);
        // Makes the echoes fall by 60 decibels over the reverb's length. For 1 second, a line of
        // 1087 frames loses about 1.5 decibels a round, a gain of 0.84.
        const float feedback = DecibelsToGain(-60 * ToSeconds(line.size()) / reverb.length);
        float dulled = 0;
        for (std::size_t i = 0; i < dry.size(); ++i) {
            // Holds what was written one full line earlier, so it must be read before it is
            // overwritten.
            float& slot = line[i % line.size()];
            dulled += 0.55f * (slot - dulled);
            wet[i] += dulled;
            slot = (dry[i].left + dry[i].right) / 2 + dulled * feedback;
        }
    }
    for (const std::size_t delay : SMEAR_DELAYS) {
        std::vector<float> line(delay + extraDelay);
        for (std::size_t i = 0; i < wet.size(); ++i) {
            float& slot = line[i % line.size()];
            // Feeding the same share forwards and back with opposite signs spreads the sound in
            // time but leaves the level of each frequency alone.
            const float fed = wet[i] + 0.6f * slot;
            wet[i] = slot - 0.6f * fed;
            slot = fed;
        }
    }
    for (std::size_t i = 0; i < wet.size(); ++i)
        audio[i].*ear += wet[i] * reverb.amount / 4;
}

} // namespace

void Sweep(Audio& audio, Frame Filter<Frame>::Bands::*band, const Envelope& hertz, float resonance) {
    Filter<Frame> filter;
    for (std::size_t i = 0; i < audio.size(); ++i) {
        // Tuned anew for each frame, while the filter keeps its state, so the sweep is smooth.
        filter.Tune(hertz.Geometric(Progress(i, audio.size())), resonance);
        audio[i] = filter.Process(audio[i]).*band;
    }
}

void Shape(Audio& audio, const Envelope& gain, Wobble tremolo) {
    for (std::size_t i = 0; i < audio.size(); ++i) {
        // Both ends reach zero, which prevents clicks.
        const float fade = std::min({1.0f, ToSeconds(i) / FADE_IN, ToSeconds(audio.size() - 1 - i) / FADE_OUT});
        const float dip = tremolo.depth * (1 - std::cos(TURN * tremolo.hertz * ToSeconds(i))) / 2;
        audio[i] *= gain.Linear(Progress(i, audio.size())) * (1 - dip) * fade;
    }
}

Audio PlayAtSpeed(const Audio& audio, const Envelope& speed) {
    Audio played;
    const auto length = static_cast<double>(audio.size());
    // A speed of 2 gives half the frames, an octave higher. The speed must stay above zero for the
    // loop to advance.
    for (double position = 0; position < length; position += speed.Geometric(static_cast<float>(position / length)))
        played.push_back(Interpolate(audio, position));
    return played;
}

Audio Repeated(const Audio& audio, const Repeat& repeat, Noise& noise) {
    Audio mix;
    double time = 0;
    const auto times = static_cast<std::size_t>(repeat.times);
    for (std::size_t i = 0; i < times; ++i) {
        const float progress = Progress(i, times);
        const float interval = repeat.every.Geometric(progress);
        const float speed = repeat.speed.Geometric(progress) * SemitonesToRatio(repeat.detune * noise.Next());
        // The first repeat stays at the start. Later ones stray around a steady beat, as `time`
        // itself never includes the stray.
        const float stray = i == 0 ? 0 : repeat.scatter * interval * noise.Next();
        MixInto(mix, PlayAtSpeed(audio, speed), ToFrames(time + stray), repeat.gain.Linear(progress));
        time += interval;
    }
    return mix;
}

void AddEcho(Audio& audio, Echo echo) {
    const std::size_t delay = ToFrames(echo.delay);
    // The number of echoes until they are inaudible: a feedback of 0.5 gives 8.3, so 9. Feedback
    // must lie between 0 and 1.
    const float audibleEchoes = std::ceil(std::log(DecibelsToGain(INAUDIBLE)) / std::log(echo.feedback));
    audio.resize(audio.size() + delay * static_cast<std::size_t>(audibleEchoes));
    // Runs forwards over its own results, so each echo is echoed in turn.
    for (std::size_t i = delay; i < audio.size(); ++i)
        audio[i] += audio[i - delay] * echo.feedback;
}

void AddReverb(Audio& audio, Reverb reverb) {
    audio.resize(audio.size() + ToFrames(reverb.length));
    // Copied after the lengthening, so that its silent end lets the echoes ring out, and apart
    // from `audio`, so that the right ear does not pick up the left one's room.
    Audio dry = audio;
    Sweep(dry, &Filter<Frame>::Bands::high, 220, Filter<Frame>::FLAT); // a booming room muddies the bass
    AddRoom(audio, dry, &Frame::left, 0, reverb);
    AddRoom(audio, dry, &Frame::right, 29, reverb);
}

void Pan(Audio& audio, float pan) {
    // The squares of the two gains add up to 2 at any pan from -1 to 1, which keeps the power
    // steady. The centre changes nothing.
    const float left = std::sqrt(1 - pan);
    const float right = std::sqrt(1 + pan);
    for (Frame& frame : audio)
        frame = {frame.left * left, frame.right * right};
}

void TrimTail(Audio& audio) {
    const float threshold = Peak(audio) * DecibelsToGain(INAUDIBLE);
    // Because equality counts, a wholly silent sound becomes empty.
    while (!audio.empty() && Peak(audio.back()) <= threshold)
        audio.pop_back();
}

} // namespace bake
