#pragma once

#include "sound/Audio.h"
#include "sound/Recipe.h"

// A cartoon throat: a buzz shaped by three moving resonances, with a hiss for the consonants.
namespace bake {

bool CanPronounce(char letter);

// Every letter of the text must be pronounceable.
Audio RenderSpeech(const Speech& speech, Noise& noise);

} // namespace bake
