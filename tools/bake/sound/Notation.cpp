/*
 * Turns a line of words into timed MIDI notes. ParseNotes writes out the repeats, then walks the
 * words with a step counter: a bar line only checks the counter, and any other word takes one
 * step. Notes enter with a length of 0, which the end of their step sets and later holds extend.
 */
#include "sound/Notation.h"

#include <fmt/format.h>

#include <map>
#include <regex>
#include <sstream>

namespace bake {
namespace {

constexpr int BEATS_PER_BAR = 4;
constexpr double GATE = 0.92; // the part of its last step for which a note is held

int ParseKey(const std::string& name) {
    static const std::map<std::string, int> DRUMS = {
        {"kick", 36},   {"rim", 37},   {"snare", 38}, {"clap", 39},  {"hat", 42},      {"floor", 43},
        {"open", 46},   {"tom", 47},   {"crash", 49}, {"tamb", 54},  {"splash", 55},   {"cowbell", 56},
        {"bongo", 60},  {"bonga", 61}, {"slap", 62},  {"conga", 63}, {"tumba", 64},    {"agogo", 67},
        {"shaker", 70}, {"clave", 75}, {"tick", 76},  {"tock", 77},  {"triangle", 81},
    };
    if (const auto drum = DRUMS.find(name); drum != DRUMS.end())
        return drum->second;

    static const std::regex PITCH("([A-G])([#b]?)([0-8])");
    std::smatch match;
    if (!std::regex_match(name, match, PITCH))
        throw std::invalid_argument(fmt::format("expected a note such as F#4 or a drum, found '{}'", name));
    // The place in the string is the number of semitones above C: F is at 5, so F#4 gives 12 * 5 +
    // 5 + 1 = 66.
    const auto degree = static_cast<int>(std::string_view("C D EF G A B").find(name[0]));
    const int accidental = match[2] == "#" ? 1 : match[2] == "b" ? -1 : 0;
    return 12 * (std::stoi(match[3]) + 1) + degree + accidental;
}

// Writes out every "(...)*N", innermost first.
std::string ExpandRepeats(std::string text) {
    static const std::regex GROUP(R"(\(([^()]*)\)\*(\d{1,3}))");
    // The pattern allows no parentheses inside a group, so inner groups go first. A parenthesis
    // left without its partner stays in the text and fails in ParseKey.
    for (std::smatch match; std::regex_search(text, match, GROUP);) {
        std::string expanded = match.prefix();
        for (int i = std::stoi(match[2]); i > 0; --i)
            expanded += " " + match[1].str() + " ";
        text = expanded + match.suffix().str();
    }
    return text;
}

// Takes a closing "!" or "?" off the word.
int TakeVelocity(std::string& word, bool isOnBeat) {
    if (!word.ends_with('!') && !word.ends_with('?'))
        return isOnBeat ? 92 : 82;
    const int velocity = word.back() == '!' ? 110 : 58;
    word.pop_back();
    return velocity;
}

double StepTime(int step, const Meter& meter) {
    // At tempo 120 with 2 steps to a beat and a swing of 0.5, step 1 starts at 1.5 * 60 / 240 =
    // 0.375 s instead of 0.25 s.
    return (step + (step % 2 == 1 ? meter.swing : 0.0)) * 60 / (static_cast<double>(meter.tempo) * meter.steps);
}

void CheckBarLine(int step, const Meter& meter) {
    const int barSteps = BEATS_PER_BAR * meter.steps;
    if (step % barSteps != 0)
        throw std::invalid_argument(fmt::format("expected {} steps to a bar, found a bar line after step {} of bar {}",
                                                barSteps, step % barSteps, step / barSteps + 1));
}

} // namespace

std::vector<Note> ParseNotes(std::string_view text, const Meter& meter) {
    std::vector<Note> notes;
    std::size_t firstHeld = 0;
    int step = 0;
    std::istringstream words(ExpandRepeats(std::string(text)));
    for (std::string word; words >> word;) {
        if (word == "|") {
            CheckBarLine(step, meter);
            continue;
        }
        const double start = StepTime(step, meter);
        // A rest moves this mark past the last note as well, so a hold after a rest extends
        // nothing.
        if (word != "-")
            firstHeld = notes.size();
        if (word != "-" && word != ".") {
            const int velocity = TakeVelocity(word, step % meter.steps == 0);
            std::istringstream chord(word);
            for (std::string name; std::getline(chord, name, '+');)
                notes.push_back({start, 0, ParseKey(name), velocity});
        }
        // Holds replace the length: with steps of 0.25 s, "C4" lasts 0.23 s and "C4 -" lasts 0.25
        // + 0.23 = 0.48 s.
        const double end = start + GATE * (StepTime(++step, meter) - start);
        for (std::size_t i = firstHeld; i < notes.size(); ++i)
            notes[i].length = end - notes[i].start;
    }
    if (notes.empty())
        throw std::invalid_argument("expected at least one note");
    return notes;
}

} // namespace bake
