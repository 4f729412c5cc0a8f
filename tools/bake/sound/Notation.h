#pragma once

#include "sound/Recipe.h"

#include <string_view>

namespace bake {

struct Meter {
    float tempo = 120; // beats a minute; a bar has four
    int steps = 2;     // to a beat
    float swing = 0;   // the part of a step by which every second step is late
};

// Reads a line such as "C4 - E4+G4! . | (kick hat?)*4". Throws std::invalid_argument for what it cannot read.
std::vector<Note> ParseNotes(std::string_view text, const Meter& meter);

} // namespace bake
