#pragma once

#include "engine/assets/Resources.h"

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

// A voice, and whether what it plays ignores requests to pause.
struct AudioSourceWrapper {
    engine::Ref<engine::AudioSource> boundSource;
    bool isNonPausable = false;
};

// A clip, and how it is played.
class SoundConfig : public engine::Resource {
public:
    static void Describe(engine::Fields<SoundConfig>& fields);

    void Init(engine::Ref<engine::AudioClip> clip, float clipVolume);
    void ApplySelfToSource(AudioSourceWrapper& source) const;

    engine::Ref<engine::AudioClip> Clip() const { return audioClip; }
    float Volume() const { return volume; }
    // Such a sound may also start while the game is paused.
    bool IsNonPausable() const { return isNonPausable; }

private:
    engine::Ref<engine::AudioClip> audioClip;
    float volume = 1;
    float pitch = 1;
    bool isNonPausable = false;
};

struct SoundConfigInfo {
    static void Describe(engine::Fields<SoundConfigInfo>& fields);

    std::string key;
    engine::Ref<SoundConfig> config;
};

// The sounds of one category.
class SoundConfigsContainer : public engine::Resource {
public:
    static void Describe(engine::Fields<SoundConfigsContainer>& fields);

    std::vector<SoundConfigInfo> items;
};
