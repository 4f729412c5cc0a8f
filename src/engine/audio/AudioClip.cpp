#include "engine/audio/AudioClip.h"

#include "engine/audio/OggStream.h"
#include "engine/base/Log.h"

namespace engine {

void AudioClip::Describe(Fields<AudioClip>& fields) {
    fields.Add("duration", &AudioClip::duration);
}

Ref<Resource> AudioClip::FromFile(const std::string& file) {
    const Ref<AudioClip> clip = Resources::Create<AudioClip>();
    clip->file = file;
    return clip;
}

float AudioClip::Duration() const {
    if (!duration) {
        duration = 0.0f;
        RunGuarded([this] { duration = OggStream(file).Duration(); });
    }
    return *duration;
}

} // namespace engine
