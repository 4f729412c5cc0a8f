/*
 * Turns a recipe's tree of layers into one finished clip. Each layer gets raw sound from its
 * source, then passes through a fixed chain of effects. A source that is itself a list of layers
 * runs the whole chain again for each child and mixes the results. One noise generator serves the
 * whole tree, so the order of rendering affects the samples.
 */
#include "sound/Renderer.h"

#include "sound/Effects.h"
#include "sound/Mastering.h"
#include "sound/Oscillator.h"
#include "sound/Sampler.h"
#include "sound/Voice.h"

namespace bake {
namespace {

void ApplyFilters(Audio& audio, const Layer& layer) {
    using Bands = Filter<Frame>::Bands;
    // The resonance belongs to the band-pass when there is one. The low-pass then runs flat, so
    // the resonance is not applied twice.
    if (layer.lowpass)
        Sweep(audio, &Bands::low, *layer.lowpass, layer.bandpass ? Filter<Frame>::FLAT : layer.resonance);
    if (layer.highpass)
        Sweep(audio, &Bands::high, *layer.highpass, Filter<Frame>::FLAT);
    if (layer.bandpass)
        Sweep(audio, &Bands::band, *layer.bandpass, layer.resonance);
}

class LayerRenderer {
public:
    explicit LayerRenderer(Sampler& instruments) : sampler(instruments) {}

    Audio Render(const Layer& layer) {
        Audio audio = std::visit([this](const auto& source) { return RenderSource(source); }, layer.source);
        TrimTail(audio);
        ApplyFilters(audio, layer);
        Shape(audio, layer.gain, layer.tremolo);
        if (layer.speed)
            audio = PlayAtSpeed(audio, *layer.speed);
        // Copies are made of the filtered and shaped sound, while echo and reverb come later and
        // so ring on across the repeats.
        if (layer.repeat)
            audio = Repeated(audio, *layer.repeat, noise);
        if (layer.echo)
            AddEcho(audio, *layer.echo);
        if (layer.reverb)
            AddReverb(audio, *layer.reverb);
        return audio;
    }

private:
    Audio RenderSource(const Tone& tone) { return RenderTone(tone, noise); }
    Audio RenderSource(const Speech& speech) { return RenderSpeech(speech, noise); }
    Audio RenderSource(const Phrase& phrase) { return sampler.Play(phrase); }

    // Layers are made equally loud first, so that `level` alone says how they balance.
    Audio RenderSource(const std::vector<Layer>& layers) {
        Audio mix;
        for (const Layer& layer : layers) {
            Audio audio = Render(layer);
            Pan(audio, layer.pan);
            // Silence has no loudness to divide by, so it is left out. At level 0, a layer of
            // loudness 0.25 is mixed with a gain of 4.
            if (const float loudness = Loudness(audio); loudness > 0)
                MixInto(mix, audio, ToFrames(layer.at), DecibelsToGain(layer.level) / loudness);
        }
        return mix;
    }

    Sampler& sampler;
    Noise noise;
};

} // namespace

Audio Render(const Recipe& recipe, Sampler& sampler) {
    return Master(LayerRenderer(sampler).Render(recipe.layer), recipe);
}

} // namespace bake
