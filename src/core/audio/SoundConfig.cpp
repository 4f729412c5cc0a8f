/*
 * Holds the settings of a sound and copies them to an audio source just before use.
 */
#include "core/audio/SoundConfig.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/Scalar.h"

using namespace engine;

namespace {
constexpr float MAX_PITCH = 3;
}

void SoundConfig::Describe(Fields<SoundConfig>& fields) {
    fields.Add("audioClip", &SoundConfig::audioClip).Required();
    fields.Add("volume", &SoundConfig::volume);
    fields.Add("pitch", &SoundConfig::pitch);
    fields.Add("isNonPausable", &SoundConfig::isNonPausable);
}

// Pitch and the pause setting keep their present values.
void SoundConfig::Init(Ref<AudioClip> clip, float clipVolume) {
    audioClip = clip;
    volume = clipVolume;
}

// The wrapper must already have a bound source. Limits apply only to what is handed over: a volume
// of 1.4 plays as 1 and a pitch of -5 as -3, while the stored values stay as they are.
void SoundConfig::ApplySelfToSource(AudioSourceWrapper& source) const {
    source.boundSource->clip = audioClip;
    source.boundSource->volume = Clamp01(volume);
    source.boundSource->pitch = Clamp(pitch, -MAX_PITCH, MAX_PITCH);
    source.isNonPausable = isNonPausable;
}

void SoundConfigInfo::Describe(Fields<SoundConfigInfo>& fields) {
    fields.Add("key", &SoundConfigInfo::key).Required();
    fields.Add("config", &SoundConfigInfo::config).Required();
}

void SoundConfigsContainer::Describe(Fields<SoundConfigsContainer>& fields) {
    fields.Add("items", &SoundConfigsContainer::items);
}
