#include "desktop/audio/StreamingVoice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <stdexcept>

using namespace engine;

namespace desktop {

namespace {

// The whole ring is a second and a half, which outlasts the building of a level.
constexpr std::size_t BUFFER_FRAMES = 8192;
// Spreads the decoding over several ticks.
constexpr int BUFFERS_PER_TICK = 2;
// Long enough for the mixer to have ramped the gain down.
constexpr int FADE_TICKS = 4;
constexpr float LOWEST_PITCH = 0.01f;

ALint SourceInt(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

} // namespace

StreamingVoice::StreamingVoice(const std::string& file, VoiceSettings settings) : stream(file) {
    alGenSources(1, &source);
    if (!alIsSource(source))
        throw std::runtime_error("No voice is free for " + file);
    // Left to the left speaker and right to the right, as the sound was mixed.
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alGenBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
    freeBuffers.assign(buffers.begin(), buffers.end());
    Change(settings);
}

StreamingVoice::~StreamingVoice() {
    alDeleteSources(1, &source);
    alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
}

void StreamingVoice::Change(VoiceSettings newSettings) {
    settings = newSettings;
    alSourcef(source, AL_GAIN, settings.volume);
    alSourcef(source, AL_PITCH, std::max(settings.pitch, LOWEST_PITCH));
    if (settings.isPaused)
        alSourcePause(source);
    else if (SourceInt(source, AL_SOURCE_STATE) != AL_PLAYING)
        Refill();
}

void StreamingVoice::FadeOut() {
    alSourcef(source, AL_GAIN, 0);
    fadeTicksLeft = FADE_TICKS;
}

void StreamingVoice::Update() {
    if (fadeTicksLeft > 0)
        isOver = --fadeTicksLeft == 0;
    else if (!settings.isPaused)
        Refill();
}

// Also starts the source: at first, after a pause, and when a long frame has let it run dry.
void StreamingVoice::Refill() {
    // Asked first: were it to stop after the reclaiming, playing it again would repeat what is still queued.
    const bool isPlaying = SourceInt(source, AL_SOURCE_STATE) == AL_PLAYING;
    ReclaimPlayedBuffers();
    for (int i = 0; i < BUFFERS_PER_TICK && !freeBuffers.empty(); ++i)
        if (!QueueBuffer())
            break;
    isOver = freeBuffers.size() == buffers.size();
    if (!isPlaying && !isOver)
        alSourcePlay(source);
}

void StreamingVoice::ReclaimPlayedBuffers() {
    for (ALint played = SourceInt(source, AL_BUFFERS_PROCESSED); played > 0; --played)
        alSourceUnqueueBuffers(source, 1, &freeBuffers.emplace_back());
}

bool StreamingVoice::QueueBuffer() {
    std::array<StereoFrame, BUFFER_FRAMES> frames;
    std::size_t count = stream.Read(frames);
    while (settings.isLooping && count < frames.size()) {
        stream.Rewind();
        const std::size_t more = stream.Read(std::span(frames).subspan(count));
        if (more == 0)
            break;
        count += more;
    }
    if (count == 0)
        return false;
    alBufferData(freeBuffers.back(), AL_FORMAT_STEREO16, frames.data(),
                 static_cast<ALsizei>(count * sizeof(StereoFrame)), stream.SampleRate());
    alSourceQueueBuffers(source, 1, &freeBuffers.back());
    freeBuffers.pop_back();
    return true;
}

} // namespace desktop
