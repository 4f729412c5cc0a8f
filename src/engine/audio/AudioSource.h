#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

namespace engine {

// One voice. It is playing straight after Play, ignores the time scale, stops when it is disabled, and ends on the same
// tick with or without a sound device.
class AudioSource : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    // From the start. Nothing happens without a clip, or while disabled.
    void Play();
    void Stop();
    void Pause();
    void Resume();
    // False while paused.
    bool IsPlaying() const { return state == State::Playing; }
    bool IsPaused() const { return state == State::Paused; }

    // Changes to volume, pitch and looping reach a playing sound by the end of the frame.
    Ref<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool isLooping = false;

protected:
    void LateUpdate() override;
    void OnDisable() override { Stop(); }

private:
    enum class State { Stopped, Playing, Paused };

    VoiceSettings Settings() const;
    void SendChanges();

    State state = State::Stopped;
    VoiceId voice = VoiceId::None;
    VoiceSettings sent;
    float duration = 0; // of the clip that was started, in its own seconds
    float position = 0;
};

} // namespace engine
