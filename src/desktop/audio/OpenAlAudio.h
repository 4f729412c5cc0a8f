#pragma once

#include "desktop/audio/StreamingVoice.h"

namespace desktop {

// Sound through OpenAL, with a limiter on the mix. There is one at a time.
class OpenAlAudio final : public engine::AudioDevice {
public:
    enum class Output { Speakers, Memory };
    static constexpr int MEMORY_SAMPLE_RATE = 44100;
    // Clips peak at a quarter of full scale. This brings a busy match to about 0.85 of it, under the limiter, which
    // takes only a rare excess.
    static constexpr float MASTER_GAIN = 1.4f;

    // Throws when there is no such output.
    explicit OpenAlAudio(Output output = Output::Speakers);
    ~OpenAlAudio() override;

    engine::VoiceId Start(const engine::AudioClip& clip, engine::VoiceSettings settings) override;
    void Change(engine::VoiceId voice, engine::VoiceSettings settings) override;
    void Stop(engine::VoiceId voice) override;
    void SetSuspended(bool isSuspended) override;
    void Update() override;

    // For the memory output, where time passes only through this: mixes the next frames.
    void Render(std::span<engine::StereoFrame> frames);
    std::size_t VoiceCount() const { return voices.size(); }

private:
    struct Context;

    Output output;
    std::unique_ptr<Context> context;
    std::map<engine::VoiceId, StreamingVoice> voices;
    std::uint64_t startCount = 0;
};

} // namespace desktop
