/*
 * Speaks text by shaping a buzz and noise with resonances. The text becomes one gesture per
 * letter, and each gesture gets a share of the requested length. For each sample the throat first
 * glides its settings towards the current gesture and then sounds one value from them. Its filters
 * and settings carry over from letter to letter, so the gestures must be played in order on one
 * throat. The result is the same on both channels.
 */
#include "sound/Voice.h"

#include "sound/Filter.h"
#include "sound/Oscillator.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string_view>

namespace bake {
namespace {

constexpr std::size_t FORMANTS = 3;
// An upper-case letter is raised by this much, a ratio of about 1.19: 200 Hz becomes about 238 Hz.
constexpr float STRESS_SEMITONES = 3;

struct Phoneme {
    std::string_view letters;
    float duration;                       // relative to a vowel
    float voicing;                        // gain of the buzz
    float breath;                         // gain of the noise that passes through the formants
    std::array<float, FORMANTS> formants; // hertz; zeros take the shape of the next letter
    float hiss = 0;                       // gain of the noise made at the teeth and lips
    float hissHertz = 3000;
    float closure = 0; // the part of the duration for which the mouth is shut before the hiss
};

// The letters must be lower case, because FindPhoneme lowers its input before searching. The first
// row also supplies the formants for text that ends in a letter without its own.
constexpr Phoneme PHONEMES[] = {
    {"a", 1, 1, 0, {780, 1250, 2600}},
    {"e", 1, 1, 0, {520, 1850, 2550}},
    {"i", 1, 0.85f, 0, {310, 2250, 3000}},
    {"o", 1, 1, 0, {500, 860, 2450}},
    {"u", 1, 0.85f, 0, {330, 760, 2300}},
    {"w", 0.5f, 0.55f, 0, {290, 620, 2200}},
    {"y", 0.5f, 0.55f, 0, {270, 2200, 3000}},
    {"l", 0.45f, 0.55f, 0, {360, 1100, 2700}},
    {"r", 0.5f, 0.65f, 0, {420, 1150, 1550}},
    {"m", 0.6f, 0.35f, 0, {230, 900, 2100}},
    {"n", 0.5f, 0.35f, 0, {240, 1500, 2500}},
    {"h", 0.5f, 0, 0.6f, {}},
    {"s", 0.6f, 0, 0, {}, 0.16f, 6000},
    {"z", 0.5f, 0.3f, 0, {260, 1600, 2600}, 0.1f, 5200},
    {"cj", 0.6f, 0, 0, {}, 0.3f, 2900, 0.25f},
    {"fv", 0.5f, 0, 0.1f, {}, 0.08f, 4000},
    {"b", 0.4f, 0.12f, 0, {200, 800, 2200}, 0.15f, 700, 0.8f},
    {"d", 0.4f, 0.12f, 0, {220, 1700, 2600}, 0.15f, 3300, 0.8f},
    {"g", 0.4f, 0.12f, 0, {220, 1900, 2300}, 0.2f, 1800, 0.75f},
    {"p", 0.5f, 0, 0, {400, 800, 2200}, 0.45f, 800, 0.7f},
    {"t", 0.5f, 0, 0, {400, 1700, 2600}, 0.25f, 4000, 0.7f},
    {"k", 0.5f, 0, 0, {350, 1800, 2300}, 0.4f, 1900, 0.65f},
    {" ", 0.45f, 0, 0, {}},
    {",", 1.2f, 0, 0, {}},
};

const Phoneme* FindPhoneme(char letter) {
    // Without the cast, a char above 127 could be negative, which tolower does not accept.
    const auto small = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    const auto found = std::ranges::find_if(
        PHONEMES, [small](const Phoneme& phoneme) { return phoneme.letters.find(small) != std::string_view::npos; });
    return found == std::end(PHONEMES) ? nullptr : found;
}

struct Gesture {
    Phoneme phoneme;
    float semitones;
};

std::vector<Gesture> PlanGestures(std::string_view text) {
    std::vector<Gesture> gestures(text.size());
    std::array<float, FORMANTS> nextFormants = PHONEMES[0].formants;
    // Runs backwards so that the following letter's formants are known. In "hi" the h takes 310,
    // 2250 and 3000 from the i, and sounds like a whispered i.
    for (std::size_t i = text.size(); i-- > 0;) {
        // FindPhoneme gives null for a letter outside the table, so the text must already have
        // passed CanPronounce.
        gestures[i] = {*FindPhoneme(text[i]), std::isupper(static_cast<unsigned char>(text[i])) ? STRESS_SEMITONES : 0};
        if (gestures[i].phoneme.formants[0] == 0)
            gestures[i].phoneme.formants = nextFormants;
        nextFormants = gestures[i].phoneme.formants;
    }
    return gestures;
}

// Called once per sample, it covers a fixed fraction of the remaining distance: about 63% after
// `seconds` and 95% after three times as long.
void Glide(float& value, float target, float seconds) {
    value += (target - value) / (seconds * SAMPLE_RATE);
}

// The moving parts of the voice. Each glides towards the current gesture, which joins letters into syllables.
class Throat {
public:
    // The formants start in place, so the first letter does not slide in, while the gains start at
    // 0 and fade up. The speech is held by reference and must outlive the throat.
    Throat(const Speech& spoken, const Gesture& first) : speech(spoken), formants(first.phoneme.formants) {}

    void MoveTowards(const Gesture& gesture, float progress) {
        const Phoneme& phoneme = gesture.phoneme;
        Glide(voicing, phoneme.voicing, 0.008f);
        // The speaker's own breathiness scales with the voicing, so it adds nothing to unvoiced
        // letters.
        Glide(breath, phoneme.breath + phoneme.voicing * speech.breath, 0.008f);
        // A p has a closure of 0.7, so its hiss stays shut for the first 70% and bursts out in the
        // rest.
        Glide(hiss, progress < phoneme.closure ? 0 : phoneme.hiss, 0.004f);
        Glide(hissHertz, phoneme.hissHertz, 0.004f);
        Glide(semitones, gesture.semitones, 0.03f);
        for (std::size_t i = 0; i < FORMANTS; ++i)
            Glide(formants[i], phoneme.formants[i], 0.022f);
    }

    float Sound(float pitch, Noise& noise) {
        // Neighbouring resonances meet in opposite phase. Alternating signs keep them from
        // cancelling in between.
        constexpr float FORMANT_GAINS[FORMANTS] = {1, -0.9f, 0.45f};
        constexpr float BANDWIDTHS[FORMANTS] = {110, 140, 200};

        const float hertz = pitch * SemitonesToRatio(semitones + 9 * unsteadiness.Process(noise.Next()).low);
        // Just off half the pitch, so the growl drifts against the buzz. With a rasp of 0 the
        // factor stays 1.
        const float growl = 1 + speech.rasp * undertone.Sine(hertz * 0.47f);
        const float buzz = cords.Saw(hertz) * voicing * growl;
        // Noise is drawn even when the breath is 0. Each sample takes three values, for pitch,
        // breath and hiss; changing that number would alter all later noise from the shared
        // generator.
        const float air = buzz + noise.Next() * breath;

        chest.Tune(hertz * 1.2f, Filter<float>::FLAT);
        float sample = 0.2f * chest.Process(buzz).low;
        for (std::size_t i = 0; i < FORMANTS; ++i) {
            // High voices have few harmonics: wider resonances keep them from whistling as they slide.
            const float centre = formants[i] / speech.size;
            // At size 1, a centre of 780 Hz and a pitch of 200 Hz give 780 / 170, or about 4.6; at
            // 600 Hz it falls to about 2.7. A larger size lowers the resonances: 1.25 moves 780 Hz
            // to 624.
            resonators[i].Tune(centre, centre / (BANDWIDTHS[i] + 0.3f * hertz));
            sample += resonators[i].Process(air).band * FORMANT_GAINS[i];
        }
        teeth.Tune(hissHertz, 2);
        return softener.Process(sample + teeth.Process(noise.Next()).band * hiss).low;
    }

private:
    const Speech& speech;

    std::array<float, FORMANTS> formants;
    float voicing = 0;
    float breath = 0;
    float hiss = 0;
    float hissHertz = 3000;
    float semitones = 0;

    Oscillator cords;
    Oscillator undertone;
    Filter<float> unsteadiness{18};
    Filter<float> chest;
    std::array<Filter<float>, FORMANTS> resonators;
    Filter<float> teeth;
    Filter<float> softener{6000};
};

} // namespace

// Either case passes, and so do the space and the comma, which are pauses. Letters such as q and x
// do not.
bool CanPronounce(char letter) {
    return FindPhoneme(letter) != nullptr;
}

Audio RenderSpeech(const Speech& speech, Noise& noise) {
    // The closing pause lets the last letter die away.
    const std::vector<Gesture> gestures = PlanGestures(speech.text + " ");
    float duration = 0;
    for (const Gesture& gesture : gestures)
        duration += gesture.phoneme.duration;

    Audio audio;
    Throat throat(speech, gestures.front());
    for (const Gesture& gesture : gestures) {
        // For "ma" the durations are 0.6, 1 and 0.45 for the pause, 2.05 in all. At a length of 1
        // s they last about 0.29, 0.49 and 0.22 s.
        const std::size_t frames = ToFrames(speech.length * gesture.phoneme.duration / duration);
        for (std::size_t i = 0; i < frames; ++i) {
            throat.MoveTowards(gesture, Progress(i, frames));
            // Pitch follows the position in the whole utterance, whereas the progress above
            // restarts with each letter.
            const float pitch = PitchAt(speech.pitch, speech.vibrato, audio.size(), ToFrames(speech.length));
            const float sample = throat.Sound(pitch, noise);
            audio.push_back({sample, sample});
        }
    }
    return audio;
}

} // namespace bake
