#pragma once

#include "sound/Envelope.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

// What content/sounds says, parsed. docs/sound.md describes every field.
namespace bake {

// A fault in the content. The message starts with the file and the line.
class RecipeError : public std::runtime_error {
public:
    RecipeError(const std::string& place, const std::string& problem) : runtime_error(place + ": " + problem) {}
};

struct Wobble {
    float hertz = 0;
    float depth = 0;
};

enum class Wave { Sine, Triangle, Square, Saw, Noise };

struct Tone {
    Wave wave = Wave::Sine;
    float length = 0; // seconds
    Envelope pitch = 440;
    Wobble vibrato; // depth in semitones
    float fmRatio = 1;
    Envelope fmDepth = 0; // radians
};

struct Speech {
    std::string text;
    float length = 0; // seconds
    Envelope pitch = 220;
    Wobble vibrato; // depth in semitones
    float size = 1; // of the throat; 1 is a grown man's
    float rasp = 0;
    float breath = 0;
};

struct Note {
    double start = 0; // seconds
    double length = 0;
    int key = 0; // MIDI
    int velocity = 0;
};

struct Instrument {
    int bank = 0;
    int program = 0;

    auto operator<=>(const Instrument&) const = default;
};

struct Phrase {
    Instrument instrument;
    std::vector<Note> notes;
};

// The envelopes run from the first copy to the last.
struct Repeat {
    int times = 1;
    Envelope every = 0.1f; // seconds
    Envelope speed = 1;
    Envelope gain = 1;
    float scatter = 0; // part of the interval
    float detune = 0;  // semitones
};

struct Echo {
    float delay = 0; // seconds
    float feedback = 0;
};

struct Reverb {
    float length = 0; // seconds
    float amount = 0;
};

// A source and what is done to it, in the order of the fields.
struct Layer {
    std::variant<Tone, Speech, Phrase, std::vector<Layer>> source;
    std::optional<Envelope> lowpass;
    std::optional<Envelope> highpass;
    std::optional<Envelope> bandpass;
    float resonance = 0;
    Envelope gain = 1;
    Wobble tremolo;
    std::optional<Envelope> speed;
    std::optional<Repeat> repeat;
    std::optional<Echo> echo;
    std::optional<Reverb> reverb;
    float level = 0; // decibels
    float pan = 0;
    float at = 0; // seconds
};

struct Recipe {
    std::string name;
    std::string place; // "file:line"
    std::string text;  // of this recipe and all it draws on: the sound changes only when this does
    Layer layer;
    float loudness = -23;      // decibels below full scale
    std::optional<float> loop; // seconds
    bool isStereo = false;
};

} // namespace bake
