#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/OggStream.h"

#include <array>
#include <vector>

namespace desktop {

// An OpenAL source fed from a file through a ring of short buffers, so that a theme costs no more than a click.
class StreamingVoice {
public:
    // Throws when the file cannot be read or OpenAL has no source left.
    StreamingVoice(const std::string& file, engine::VoiceSettings settings);
    ~StreamingVoice();
    StreamingVoice(const StreamingVoice&) = delete;
    StreamingVoice& operator=(const StreamingVoice&) = delete;

    void Change(engine::VoiceSettings newSettings);
    // Ends it over the next few ticks: cutting a wave short clicks.
    void FadeOut();
    // Once a tick.
    void Update();
    bool IsOver() const { return isOver; }

private:
    void ReclaimPlayedBuffers();
    bool QueueBuffer();
    void Refill();

    engine::OggStream stream;
    engine::VoiceSettings settings;
    unsigned source = 0;
    std::array<unsigned, 8> buffers{};
    std::vector<unsigned> freeBuffers;
    int fadeTicksLeft = 0;
    bool isOver = false;
};

} // namespace desktop
