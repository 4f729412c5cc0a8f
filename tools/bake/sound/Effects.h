#pragma once

#include "sound/Audio.h"
#include "sound/Filter.h"
#include "sound/Recipe.h"

namespace bake {

// Keeps one band, such as `&Filter<Frame>::Bands::low`, of a filter that follows the envelope.
void Sweep(Audio& audio, Frame Filter<Frame>::Bands::*band, const Envelope& hertz, float resonance);

// Applies the gain and the tremolo, and fades both ends just enough that they cannot click.
void Shape(Audio& audio, const Envelope& gain, Wobble tremolo);

// Like a tape: faster is also higher.
Audio PlayAtSpeed(const Audio& audio, const Envelope& speed);

Audio Repeated(const Audio& audio, const Repeat& repeat, Noise& noise);
void AddEcho(Audio& audio, Echo echo);
void AddReverb(Audio& audio, Reverb reverb);

// From -1 (left) to 1 (right).
void Pan(Audio& audio, float pan);

// Drops the end that is too faint to hear beside the rest.
void TrimTail(Audio& audio);

} // namespace bake
