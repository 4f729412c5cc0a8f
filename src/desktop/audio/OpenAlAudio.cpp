/*
 * Plays clips through one OpenAL context, either to the speakers or into memory. Start makes a
 * streaming voice and returns its id, by which Change and Stop find it again. Update has to be
 * called regularly: it keeps the voices fed and is the one place where finished ones are removed.
 */
#include "desktop/audio/OpenAlAudio.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <stdexcept>

using namespace engine;

namespace desktop {

namespace {

void DestroyContext(ALCcontext* context) {
    // A context must not be current while it is destroyed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

} // namespace

struct OpenAlAudio::Context {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    // Declared after the device so that it goes first: a device cannot be closed while it still
    // has a context.
    std::unique_ptr<ALCcontext, decltype(&DestroyContext)> handle{nullptr, DestroyContext};
};

OpenAlAudio::OpenAlAudio(Output output) : output(output), context(std::make_unique<Context>()) {
    std::vector<ALCint> attributes = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
    // Fixes the mix to 16-bit stereo, so that Render can write straight into StereoFrames.
    if (output == Output::Memory)
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_SHORT_SOFT, ALC_FREQUENCY, MEMORY_SAMPLE_RATE});
    // OpenAL reads the attributes as pairs up to this zero.
    attributes.push_back(0);

    context->device.reset(output == Output::Memory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
    if (context->device)
        context->handle.reset(alcCreateContext(context->device.get(), attributes.data()));
    if (!context->handle || !alcMakeContextCurrent(context->handle.get()))
        throw std::runtime_error("No sound device could be opened");
    alListenerf(AL_GAIN, MASTER_GAIN);
}

OpenAlAudio::~OpenAlAudio() = default;

VoiceId OpenAlAudio::Start(const AudioClip& clip, VoiceSettings settings) {
    if (clip.File().empty())
        return VoiceId::None;
    // Counts up and is never reused, so an old id cannot reach a newer voice: the first is 1, the
    // next 2.
    const VoiceId voice{++startCount};
    try {
        voices.try_emplace(voice, clip.File(), settings);
    } catch (const std::runtime_error& error) {
        // The id is still returned, but no voice stands behind it, so later calls to Change or
        // Stop with it do nothing.
        LogWarning(error.what());
    }
    return voice;
}

void OpenAlAudio::Change(VoiceId voice, VoiceSettings settings) {
    if (const auto found = voices.find(voice); found != voices.end())
        found->second.Change(settings);
}

void OpenAlAudio::Stop(VoiceId voice) {
    // The voice stays in the map while it fades, and still counts in VoiceCount until an Update
    // finds it over.
    if (const auto found = voices.find(voice); found != voices.end())
        found->second.FadeOut();
}

void OpenAlAudio::SetSuspended(bool isSuspended) {
    // In memory, time stands still between calls to Render, so there is nothing to pause.
    if (output == Output::Speakers)
        (isSuspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(context->device.get());
}

void OpenAlAudio::Update() {
    for (auto& [id, voice] : voices)
        voice.Update();
    std::erase_if(voices, [](const auto& entry) { return entry.second.IsOver(); });
}

void OpenAlAudio::Render(std::span<StereoFrame> frames) {
    // The size is counted in frames, not in samples or bytes. Only a loopback device, as opened
    // for the memory output, can be rendered from.
    alcRenderSamplesSOFT(context->device.get(), frames.data(), static_cast<ALCsizei>(frames.size()));
}

} // namespace desktop
