/*
 * Keeps a playback clock of its own, so the device's progress has no say in when a sound ends.
 * Play resets the clock and notes in sent what the device was told; LateUpdate forwards later
 * differences, then advances the clock and wraps or ends the sound.
 */
#include "engine/audio/AudioSource.h"

#include "engine/scene/World.h"
#include "engine/time/Time.h"

#include <cmath>

namespace engine {

namespace {

AudioDevice& Device() {
    return *World::Current().GetDevices().audio;
}

} // namespace

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::clip);
    fields.Add("volume", &AudioSource::volume);
    fields.Add("pitch", &AudioSource::pitch);
    fields.Add("isLooping", &AudioSource::isLooping);
}

void AudioSource::Play() {
    Stop();
    if (!clip || !IsActiveAndEnabled())
        return;
    state = State::Playing;
    duration = clip->Duration();
    position = 0;
    sent = Settings();
    // A clip of length 0 gets no voice: the next LateUpdate ends it, or holds it at 0 if it loops.
    if (duration > 0)
        voice = Device().Start(*clip, sent);
}

void AudioSource::Stop() {
    state = State::Stopped;
    if (voice != VoiceId::None)
        Device().Stop(std::exchange(voice, VoiceId::None));
}

void AudioSource::Pause() {
    if (!IsPlaying())
        return;
    // Settings derives isPaused from the state, so the state has to change before SendChanges
    // compares.
    state = State::Paused;
    SendChanges();
}

void AudioSource::Resume() {
    if (!IsPaused())
        return;
    state = State::Playing;
    SendChanges();
}

void AudioSource::LateUpdate() {
    if (!IsPlaying())
        return;
    SendChanges();
    // Position is in clip seconds: at pitch 2, a clip of 3 seconds ends after 1.5 real ones.
    position += Time::UnscaledDeltaTime() * sent.pitch;
    if (position < duration)
        return;
    if (isLooping) {
        position = duration > 0 ? Repeat(position, duration) : 0;
    } else {
        // Let go rather than stopped: the device runs a little behind the ticks, and the tail should be heard.
        state = State::Stopped;
        voice = VoiceId::None;
    }
}

VoiceSettings AudioSource::Settings() const {
    return {.volume = Clamp01(volume), .pitch = std::abs(pitch), .isLooping = isLooping, .isPaused = IsPaused()};
}

void AudioSource::SendChanges() {
    if (sent == Settings())
        return;
    sent = Settings();
    Device().Change(voice, sent);
}

} // namespace engine
