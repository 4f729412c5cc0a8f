#pragma once

#include "sound/Audio.h"
#include "sound/Recipe.h"

namespace bake {

// No clip peaks above this, which leaves room for the music and six effects at once.
constexpr float PEAK_CEILING = 0.24f;

// The RMS of the loudest 150 ms, with the bass counting for less and the treble for more, as they do to the ear.
float Loudness(const Audio& audio);

// Makes the finished clip: closes the loop, sets the loudness and holds the peaks under the ceiling.
// Throws RecipeError for a sound that is silent, or too loud to fit.
Audio Master(Audio audio, const Recipe& recipe);

} // namespace bake
