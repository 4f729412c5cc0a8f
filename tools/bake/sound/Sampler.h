#pragma once

#include "sound/Audio.h"
#include "sound/Recipe.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

namespace bake {

// The General MIDI instruments by the names that recipes use.
const std::map<std::string, Instrument>& Instruments();

// Plays phrases on the instruments of a sound font. Threads may share one.
class Sampler {
public:
    explicit Sampler(std::filesystem::path soundFontFile);

    Audio Play(const Phrase& phrase);

private:
    class Synth;

    void KeepLoaded(Instrument instrument, const std::shared_ptr<Synth>& synth);

    std::filesystem::path soundFont;

    std::mutex mutex;
    std::map<Instrument, std::shared_ptr<Synth>> loaded;
};

} // namespace bake
