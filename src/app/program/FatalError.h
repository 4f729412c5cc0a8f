#pragma once

#include <stdexcept>
#include <string_view>

namespace app {

// An error that ends the game, told as the player is shown it: what happened in the player's words, then the error's
// own text, as in "The game ran out of memory (std::bad_alloc)."
class FatalError : public std::runtime_error {
public:
    explicit FatalError(const std::exception& error);
    // The same error, and a line more on what else went wrong.
    FatalError(const FatalError& error, std::string_view more);
};

} // namespace app
