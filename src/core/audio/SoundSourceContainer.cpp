/*
 * Keeps a voice in playbacks while it is busy and in freeSources while it is not. A popped voice
 * is in neither list until WatchSource records it, so a caller has to do both or the voice is lost
 * for reuse. Whether a playback ends by itself, on request or with all the others, it goes through
 * StopSoundByGuid, which frees the voice and raises OnReleased.
 */
#include "core/audio/SoundSourceContainer.h"

#include "core/utility/ArrayExtention.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"

using namespace engine;
using ArrayExtention::FindBy;

// A paused or looping playback does not count as ended, whatever its source reports; it holds its
// voice until it is stopped.
bool SoundSourceContainer::Playback::HasEnded() const {
    return !isPaused && !source.boundSource->isLooping && !source.boundSource->IsPlaying();
}

std::optional<AudioSourceWrapper> SoundSourceContainer::PopFreeSource(Ref<Transform> sourcesParent) {
    if (playbacks.size() >= SOURCES_LIMIT) {
        LogInfo("[SoundSourceContainer<AudioSourceWrapper>] Pop unavailable. Not enough sources.");
        return std::nullopt;
    }
    if (!freeSources.empty())
        return ListQueueExtension::Dequeue(freeSources);
    const std::string name = "AudioSourceWrapper_AudioSource_" + std::to_string(sourceCount++);
    return AudioSourceWrapper{SceneObject::Create(name, sourcesParent)->AddComponent<AudioSource>()};
}

void SoundSourceContainer::WatchSource(Guid playbackGuid, AudioSourceWrapper source) {
    playbacks.push_back({playbackGuid, source});
}

void SoundSourceContainer::CustomUpdate() {
    while (const Playback* ended = FindBy(playbacks, &Playback::HasEnded, true))
        StopSoundByGuid(ended->guid);
}

void SoundSourceContainer::SetPlaybackPauseByGuid(Guid guid, bool isPaused) {
    Playback* playback = FindBy(playbacks, &Playback::guid, guid);
    if (!playback)
        return;
    // A non-pausable voice is not marked as paused, so a request to pause it ends in Resume.
    playback->isPaused = isPaused && !playback->source.isNonPausable;
    if (playback->isPaused)
        playback->source.boundSource->Pause();
    else
        playback->source.boundSource->Resume();
}

// The identifier is taken by value because callers pass the field of the very record that is
// erased here.
void SoundSourceContainer::StopSoundByGuid(Guid guid) {
    const auto playback = std::ranges::find(playbacks, guid, &Playback::guid);
    if (playback == playbacks.end())
        return;
    playback->source.boundSource->SetEnabled(false);
    freeSources.push_back(playback->source);
    playbacks.erase(playback);
    OnReleased.Raise(guid);
}

Ref<AudioSource> SoundSourceContainer::GetSourceByPlaybackGuid(Guid playbackGuid) const {
    const Playback* playback = FindBy(playbacks, &Playback::guid, playbackGuid);
    return playback ? playback->source.boundSource : nullptr;
}

void SoundSourceContainer::StopAllSounds() {
    // Starts from the front again each time, so a playback that a handler of OnReleased adds
    // meanwhile is stopped too.
    while (!playbacks.empty())
        StopSoundByGuid(playbacks.front().guid);
}
