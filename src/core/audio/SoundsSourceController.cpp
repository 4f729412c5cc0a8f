/*
 * Starts sounds on voices borrowed from the container and names each playback by a new identifier,
 * under which the container later pauses, stops or releases it.
 */
#include "core/audio/SoundsSourceController.h"

#include "engine/audio/AudioSource.h"

using namespace engine;

Guid SoundsSourceController::PlaySound(const SoundConfig& sound, bool isLooping) {
    std::optional<AudioSourceWrapper> source = container.PopFreeSource(GetTransform());
    if (!source)
        return {};
    const Guid guid = Guid::New();
    source->boundSource->SetEnabled(true);
    sound.ApplySelfToSource(*source);
    // Set after the config is applied, so that the caller's choice wins.
    source->boundSource->isLooping = isLooping;
    // The container keeps a copy of the wrapper, so the config has to be applied before this.
    container.WatchSource(guid, *source);
    source->boundSource->Play();
    return guid;
}

void SoundsSourceController::SetPlaybackVolume(Guid playbackGuid, float targetVolume) {
    if (const Ref<AudioSource> source = container.GetSourceByPlaybackGuid(playbackGuid))
        source->volume = targetVolume;
}
