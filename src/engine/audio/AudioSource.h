#pragma once

#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"

namespace engine {

// A baked sound, decoded when it is first played on a real device.
class AudioClip : public Resource {
public:
    float Duration() const; // seconds
};

// One voice. It is playing straight after Play, ignores the time scale, stops when it is disabled, and ends on the same
// tick with or without a sound device.
class AudioSource : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    // From the start.
    void Play();
    void Stop();
    void Pause();
    void Resume();
    // False while paused.
    bool IsPlaying() const;
    bool IsPaused() const;

    // Changes to volume, pitch and looping reach a playing sound by the end of the frame.
    Ref<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool isLooping = false;
};

} // namespace engine
