#pragma once

#include "core/singletons/SingletonComponent.h"
#include "engine/base/Guid.h"
#include "ui/input/UISoundType.h"

class SoundConfig;
class SoundConfigsContainer;
class SoundsSourceController;

ENGINE_ENUM(MusicCategory, None, UI, InGame, Music);

// The click that a kind of button makes.
struct UIItemSoundInfo {
    static void Describe(engine::Fields<UIItemSoundInfo>& fields);

    UISoundType soundType = UISoundType::None;
    std::string audioKey;
};

// Plays every sound of the game by its key. A playback is named by an identifier; the empty one means that nothing
// was started, and any operation on a playback that has ended does nothing.
class SoundManager : public SingletonComponent<SoundManager> {
public:
    struct SoundContainerByCategory {
        static void Describe(engine::Fields<SoundContainerByCategory>& fields);

        MusicCategory category = MusicCategory::None;
        engine::Ref<SoundConfigsContainer> itemsContainer;
    };

    static void Describe(engine::Fields<SoundManager>& fields);
    void Validate(engine::ContentCheck& check) const override;

    // The player's switches, saved at once. Music needs both; switching either on starts nothing.
    bool IsMusicEnabled() const;
    void SetIsMusicEnabled(bool isEnabled);
    bool IsSoundsEnabled() const;
    void SetIsSoundsEnabled(bool isEnabled);

    // A blank key plays nothing; an unknown one throws std::invalid_argument. While the game is paused only
    // non-pausable sounds start.
    engine::Guid PlaySound(std::string_view key, bool isLooping = false);
    // In place of the music that is playing, looped.
    void PlayMusic(std::string_view key);

    void StopSound(engine::Guid guid);
    void StopMusic();
    void StopAllSounds();
    void PlayPauseSound(engine::Guid guid, bool isPause);
    bool IsPlaybackActive(engine::Guid guid) const;

    // Volumes reach only what is playing now.
    void SetSoundVolume(engine::Guid guid, float volume);
    void SetSoundsVolumeForCategory(MusicCategory category, float volume);
    // What to restore a lowered category to. Throws for None.
    float CategoryMaxVolume(MusicCategory category) const;
    void MuteSounds();
    // To 1, not to each sound's own volume.
    void UnmuteSound();

    // Pauses the category's sounds, and keeps new ones from starting.
    void MuteSoundsForCategory(MusicCategory category) { SetCategoryMuted(category, true); }
    void UnmuteSoundsForCategory(MusicCategory category) { SetCategoryMuted(category, false); }

    // None, in the category None, for an unknown key.
    engine::Ref<SoundConfig> SoundConfigByKey(std::string_view key, MusicCategory& category) const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    struct Category {
        MusicCategory id = MusicCategory::None;
        std::map<std::string, engine::Ref<SoundConfig>, std::less<>> configs;
        bool isMuted = false;
    };

    struct Playback {
        engine::Guid guid;
        MusicCategory category = MusicCategory::None;
        engine::Ref<SoundsSourceController> controller;
    };

    void AddCategory(const SoundContainerByCategory& container);
    void SetCategoryMuted(MusicCategory category, bool isMuted);
    bool MayStart(const SoundConfig& config, MusicCategory category) const;
    engine::Guid Play(engine::Ref<SoundsSourceController> controller, std::string_view key, bool isLooping);
    const Playback* Find(engine::Guid guid) const;

    void SoundsSourceController_OnReleased(engine::Guid guid);
    void SpxUIItem_OnStaticClick(UISoundType soundType);

    engine::Ref<SoundsSourceController> musicController;
    engine::Ref<SoundsSourceController> soundController;
    std::vector<SoundContainerByCategory> containers; // a key is looked for in this order
    std::vector<UIItemSoundInfo> uiSoundInfos;
    float uiVolume = 1;
    float inGameVolume = 1;
    float musicVolume = 1;

    std::vector<Category> categories;
    std::vector<Playback> activeSounds;
};
