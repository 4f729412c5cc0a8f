#pragma once

#include "core/audio/SoundSourceContainer.h"
#include "core/pools/IPoolCallback.h"

// Plays up to six sounds at once, on voices below its own object.
class SoundsSourceController : public engine::Component, public IPoolCallback {
public:
    engine::Event<engine::Guid>& OnReleased() { return container.OnReleased; }

    // The empty identifier when no voice is free.
    engine::Guid PlaySound(const SoundConfig& sound, bool isLooping);
    void StopSoundByGuid(engine::Guid guid) { container.StopSoundByGuid(guid); }
    void StopAllSounds() { container.StopAllSounds(); }
    void SetPlaybackVolume(engine::Guid playbackGuid, float targetVolume);
    void SetPlaybackPauseByGuid(engine::Guid guid, bool isPaused) { container.SetPlaybackPauseByGuid(guid, isPaused); }
    bool IsAnyPlaybackActive() const { return container.IsAnyPlaybackActive(); }

    void OnReturnToPool() override { StopAllSounds(); }

protected:
    void Update() override { container.CustomUpdate(); }

private:
    SoundSourceContainer container;
};
