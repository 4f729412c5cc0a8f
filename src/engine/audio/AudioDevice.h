#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace engine {

class AudioClip;

enum class VoiceId : std::uint64_t { None };

struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool isLooping = false;
    bool isPaused = false;

    bool operator==(const VoiceSettings&) const = default;
};

// Makes voices audible. It is only ever told things, so the game runs the same whatever the device does.
// A voice that does not loop goes by itself when it has played out; naming one that is gone is harmless.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual VoiceId Start(const AudioClip& clip, VoiceSettings settings) = 0;
    virtual void Change(VoiceId, VoiceSettings) {}
    virtual void Stop(VoiceId) {}
    // Holds every voice while the game is in the background.
    virtual void SetSuspended(bool /*isSuspended*/) {}
    // Once a tick.
    virtual void Update() {}
};

// Plays nothing, and counts what it was asked for.
class SilentAudio final : public AudioDevice {
public:
    VoiceId Start(const AudioClip& clip, VoiceSettings settings) override;

    // By resource path: "sounds/boing".
    int TimesPlayed(std::string_view path) const;

private:
    std::map<std::string, int, std::less<>> timesPlayed;
};

} // namespace engine
