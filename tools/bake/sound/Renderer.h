#pragma once

#include "sound/Audio.h"
#include "sound/Recipe.h"

namespace bake {

class Sampler;

// The finished clip. The same recipe always gives the same samples.
Audio Render(const Recipe& recipe, Sampler& sampler);

} // namespace bake
