/*
 * Plays phrases of notes through FluidSynth. A phrase becomes a list of key presses and releases
 * in time order; sound is rendered up to each event, the event is applied, and a ring-out follows
 * the last one. Each phrase gets its own synthesiser, while the first one made for an instrument
 * is kept so that its samples stay in memory. Those kept are the state that threads share, guarded
 * by a mutex.
 */
#include "sound/Sampler.h"

#include <fluidsynth.h>

#include <algorithm>

namespace bake {
namespace {

// Sound fonts keep their percussion kits in this bank, so drums are picked like any other
// instrument.
constexpr int DRUM_BANK = 128;
constexpr int CHANNEL = 0;
constexpr double LONGEST_RING = 2.5; // seconds after the last note

struct KeyEvent {
    std::size_t frame;
    int key;
    int velocity; // 0 releases the key
};

std::vector<KeyEvent> ToKeyEvents(const std::vector<Note>& notes) {
    std::vector<KeyEvent> events;
    for (const Note& note : notes) {
        // A note that starts at 1 s and lasts 0.5 s gives a press at 1 s and a release at 1.5 s.
        events.push_back({ToFrames(note.start), note.key, note.velocity});
        events.push_back({ToFrames(note.start + note.length), note.key, 0});
    }
    // Stable, so that when a key is struck again on the frame of its release, and the notes are
    // listed in order, the release still comes first and does not cut off the new note.
    std::ranges::stable_sort(events, {}, &KeyEvent::frame);
    return events;
}

} // namespace

const std::map<std::string, Instrument>& Instruments() {
    // Each pair is a bank and a program. Programs count from 0, so the celesta, ninth in General
    // MIDI, is 8.
    static const std::map<std::string, Instrument> INSTRUMENTS = {
        {"celesta", {0, 8}},      {"glockenspiel", {0, 9}},  {"vibraphone", {0, 11}}, {"marimba", {0, 12}},
        {"xylophone", {0, 13}},   {"organ", {0, 17}},        {"guitar", {0, 24}},     {"electric_guitar", {0, 27}},
        {"ukulele", {8, 24}},     {"double_bass", {0, 32}},  {"bass", {0, 33}},       {"pizzicato", {0, 45}},
        {"harp", {0, 46}},        {"trumpet", {0, 56}},      {"trombone", {0, 57}},   {"tuba", {0, 58}},
        {"brass", {0, 61}},       {"bassoon", {0, 70}},      {"clarinet", {0, 71}},   {"flute", {0, 73}},
        {"pan_flute", {0, 75}},   {"square_lead", {0, 80}},  {"pad", {0, 89}},        {"kalimba", {0, 108}},
        {"steel_drum", {0, 114}}, {"drums", {DRUM_BANK, 0}},
    };
    return INSTRUMENTS;
}

// One instrument, dry: recipes add their own reverb.
class Sampler::Synth {
public:
    Synth(const std::filesystem::path& file, Instrument instrument) {
        // The synthesiser reads its settings as it is created, so they must be filled in first.
        // Dynamic loading unpacks only the samples of the selected program.
        fluid_settings_setnum(settings.get(), "synth.sample-rate", SAMPLE_RATE);
        fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
        for (const char* feature : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"})
            fluid_settings_setint(settings.get(), feature, 0);
        synth.reset(new_fluid_synth(settings.get()));

        const int font = fluid_synth_sfload(synth.get(), file.c_str(), 0);
        if (font == FLUID_FAILED ||
            fluid_synth_program_select(synth.get(), CHANNEL, font, instrument.bank, instrument.program) != FLUID_OK)
            throw std::runtime_error("cannot load an instrument from the sound font " + file.string());
    }

    Audio Play(const std::vector<Note>& notes) {
        Audio audio;
        for (const KeyEvent& event : ToKeyEvents(notes)) {
            // Rendering up to the event first puts the key change on its exact frame. Events on
            // the same frame render nothing between them.
            RenderUntil(audio, event.frame);
            fluid_synth_noteon(synth.get(), CHANNEL, event.key, event.velocity);
        }
        RenderUntil(audio, audio.size() + ToFrames(LONGEST_RING));
        return audio;
    }

private:
    void RenderUntil(Audio& audio, std::size_t end) {
        const std::size_t start = audio.size();
        if (end <= start)
            return;
        audio.resize(end);
        // Both channels go into one buffer, left at offset 0 and right at offset 1, each in steps
        // of 2. This needs a Frame to be exactly two floats.
        fluid_synth_write_float(synth.get(), static_cast<int>(end - start), &audio[start], 0, 2, &audio[start], 1, 2);
    }

    // Declared before the synthesiser and therefore destroyed after it, as FluidSynth requires.
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings{new_fluid_settings(),
                                                                            delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth{nullptr, delete_fluid_synth};
};

Sampler::Sampler(std::filesystem::path soundFontFile) : soundFont(std::move(soundFontFile)) {
    // The library fills its tables when the first synthesiser is made, and not in a thread-safe way.
    fluid_settings_t* settings = new_fluid_settings();
    delete_fluid_synth(new_fluid_synth(settings));
    delete_fluid_settings(settings);
}

Audio Sampler::Play(const Phrase& phrase) {
    // A new synthesiser for each phrase, so that nothing depends on what was played before.
    const auto synth = std::make_shared<Synth>(soundFont, phrase.instrument);
    KeepLoaded(phrase.instrument, synth);
    return synth->Play(phrase.notes);
}

// Unpacking samples is the slow part, and the library shares them for as long as one synthesiser holds them.
void Sampler::KeepLoaded(Instrument instrument, const std::shared_ptr<Synth>& synth) {
    const std::scoped_lock lock(mutex);
    // An instrument already in the map keeps its first synthesiser, and later ones go when their
    // phrase ends. The lock covers only the map, so threads can play at the same time.
    loaded.try_emplace(instrument, synth);
}

} // namespace bake
