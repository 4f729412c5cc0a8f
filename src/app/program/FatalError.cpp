/*
 * Builds the text of an error that ends the game, from the kind of exception and its own message,
 * with room for further lines.
 */
#include "app/program/FatalError.h"

#include <fmt/core.h>
#include <new>

namespace app {
namespace {

std::string_view WhatHappened(const std::exception& error) {
    // The cast is on a pointer, so another kind of error gives null instead of throwing. Types
    // derived from std::bad_alloc match as well.
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return "The game ran out of memory";
    return "The game ran into an error that it cannot go on from";
}

} // namespace

// A FatalError passed by its own type is copied, not wrapped again; one passed as a std::exception
// would get a second sentence around its text.
FatalError::FatalError(const std::exception& error)
    : std::runtime_error(fmt::format("{} ({}).", WhatHappened(error), error.what())) {}

// The first error's text is already a full sentence, so it is kept as it is and the new line goes
// below it.
FatalError::FatalError(const FatalError& error, std::string_view more)
    : std::runtime_error(fmt::format("{}\n{}", error.what(), more)) {}

} // namespace app
