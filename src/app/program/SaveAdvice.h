#pragma once

#include "engine/storage/PreferenceStorage.h"

#include <string>

namespace app {

// What kept the progress from being saved, or the saved game from being read, and what the player can do about it, in
// the player's words: the one source of them for the question at the end, the line of a signal's end and the start.
struct SaveAdvice {
    static SaveAdvice On(const engine::FailedSave& failure);
    // Why the game cannot start on its saved game, with what to do about it when that is known.
    static std::string AtTheStart(const engine::FailedSave& failure);

    std::string problem; // follows "could not be saved: "
    std::string remedy;  // ends in trying again
};

} // namespace app
