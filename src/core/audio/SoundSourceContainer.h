#pragma once

#include "core/audio/SoundConfig.h"
#include "engine/base/Guid.h"
#include "engine/scene/Component.h"

// A handful of voices, made on demand, and the playback that each is busy with.
class SoundSourceContainer {
public:
    static constexpr std::size_t SOURCES_LIMIT = 6;

    // Raised when a playback has ended or was stopped, and its voice is free again.
    engine::Event<engine::Guid> OnReleased;

    // The voice that has been free the longest, or a new one under the parent. Nothing when all are busy.
    std::optional<AudioSourceWrapper> PopFreeSource(engine::Ref<engine::Transform> sourcesParent);
    void WatchSource(engine::Guid playbackGuid, AudioSourceWrapper source);
    // Releases the one-shot sounds that have ended.
    void CustomUpdate();

    // These ignore a playback that is not here.
    void SetPlaybackPauseByGuid(engine::Guid guid, bool isPaused);
    void StopSoundByGuid(engine::Guid guid);
    engine::Ref<engine::AudioSource> GetSourceByPlaybackGuid(engine::Guid playbackGuid) const;

    void StopAllSounds();
    // Paused ones count.
    bool IsAnyPlaybackActive() const { return !playbacks.empty(); }

private:
    struct Playback {
        engine::Guid guid;
        AudioSourceWrapper source;
        bool isPaused = false;

        bool HasEnded() const;
    };

    std::vector<Playback> playbacks;
    std::vector<AudioSourceWrapper> freeSources;
    int sourceCount = 0;
};
