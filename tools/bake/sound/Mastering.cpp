/*
 * Turns a rendered sound into a finished clip. Master filters and trims it, folds a loop's tail
 * onto its start, scales it to the recipe's loudness and limits it last, because the gains of the
 * limiter depend on the final level. The loudness is measured after the fold, so that the
 * overlapping tail counts.
 */
#include "sound/Mastering.h"

#include "sound/Effects.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr double LOUDNESS_WINDOW = 0.15; // seconds
constexpr float SILENCE = 1e-5f;
constexpr float MOST_LIMITING = 9; // decibels; more is heard as distortion
constexpr float SUBSONIC = 35;     // hertz

void MakeMono(Audio& audio) {
    for (Frame& frame : audio)
        frame.left = frame.right = (frame.left + frame.right) / 2;
}

// What rings on past the end is heard over the start, as it would be the second time round.
Audio Wrapped(const Audio& audio, std::size_t length) {
    Audio loop(length);
    for (std::size_t i = 0; i < audio.size(); ++i)
        loop[i % length] += audio[i];
    return loop;
}

// Dips the gain around each peak. The dips wrap round the ends, so that a loop stays seamless.
void Limit(Audio& audio) {
    constexpr float ATTACK = 1 / (0.003f * SAMPLE_RATE);
    constexpr float RELEASE = 1 / (0.06f * SAMPLE_RATE);

    const std::size_t count = audio.size();
    if (count == 0)
        return; // and there are no neighbours to wrap round to
    std::vector<float> gains(count);
    // A peak of 0.48 gets a gain of 0.24 / 0.48 = 0.5; frames under the ceiling keep 1.
    for (std::size_t i = 0; i < count; ++i)
        gains[i] = PEAK_CEILING / std::max(Peak(audio[i]), PEAK_CEILING);
    // Two rounds carry a dip near the end past the wrap to the start. This pass slows the recovery
    // after a peak, and the next one starts the dip ahead of it. Both can only lower a gain, so
    // the ceiling still holds.
    for (std::size_t i = 1; i < 2 * count; ++i)
        gains[i % count] = std::min(gains[i % count], gains[(i - 1) % count] + RELEASE);
    for (std::size_t i = 2 * count - 1; i-- > 0;)
        gains[i % count] = std::min(gains[i % count], gains[(i + 1) % count] + ATTACK);
    for (std::size_t i = 0; i < count; ++i)
        audio[i] *= gains[i];
}

} // namespace

float Loudness(const Audio& audio) {
    const std::size_t window = ToFrames(LOUDNESS_WINDOW);
    Filter<Frame> bass(90, 0.5f);
    Filter<Frame> treble(1800, 0.5f);
    std::vector<double> energyBefore(audio.size() + 1);
    double loudest = 0;
    for (std::size_t i = 0; i < audio.size(); ++i) {
        const Frame heard = bass.Process(audio[i]).high + treble.Process(audio[i]).high;
        energyBefore[i + 1] = energyBefore[i] + (heard.left * heard.left + heard.right * heard.right) / 2;
        // The difference of two running sums is the energy of the window that ends at this frame.
        loudest = std::max(loudest, energyBefore[i + 1] - energyBefore[i < window ? 0 : i + 1 - window]);
    }
    return static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
}

Audio Master(Audio audio, const Recipe& recipe) {
    if (!recipe.isStereo)
        MakeMono(audio);
    Sweep(audio, &Filter<Frame>::Bands::high, SUBSONIC, Filter<Frame>::FLAT);
    TrimTail(audio);
    Shape(audio, 1, {});
    if (recipe.loop)
        audio = Wrapped(audio, ToFrames(*recipe.loop));

    const float loudness = Loudness(audio);
    // The negation also catches a loudness that is NaN.
    if (!(loudness > SILENCE))
        throw RecipeError(recipe.place, fmt::format("'{}' is silent", recipe.name));
    Amplify(audio, DecibelsToGain(recipe.loudness) / loudness);

    // A peak of 0.96 is 12.04 dB over the ceiling, an excess of 3.04; a recipe at -20 is then told
    // at most -24, rounded down so that it fits.
    const float excess = 20 * std::log10(Peak(audio) / PEAK_CEILING) - MOST_LIMITING;
    if (excess > 0)
        throw RecipeError(recipe.place, fmt::format("'{}' would clip: expected a loudness of at most {}", recipe.name,
                                                    std::floor(recipe.loudness - excess)));
    Limit(audio);
    return audio;
}

} // namespace bake
