/*
 * Start tallies by clip path and answers None, so an AudioSource gets no voice to stop;
 * TimesPlayed reads the tally back.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClip.h"

namespace engine {

VoiceId SilentAudio::Start(const AudioClip& clip, VoiceSettings) {
    ++timesPlayed[clip.Path()];
    return VoiceId::None;
}

int SilentAudio::TimesPlayed(std::string_view path) const {
    const auto found = timesPlayed.find(path);
    return found == timesPlayed.end() ? 0 : found->second;
}

} // namespace engine
