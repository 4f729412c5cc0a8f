/*
 * Starts sounds by key and keeps a list of the playbacks that are still running. Awake fills the
 * categories from the configured containers, and Play searches them, checks whether the sound may
 * start and hands it to the music or the sound controller. The Guid it returns is the handle for
 * stopping, pausing or changing volume, and each playback remembers its controller so that such
 * calls reach the right one. Entries leave the list when a controller reports a release, not when
 * a stop is requested.
 */
#include "core/audio/SoundManager.h"

#include "core/CustomDebug.h"
#include "core/audio/SoundsSourceController.h"
#include "core/preferences/CustomPlayerPrefs.h"
#include "core/shell/GameManager.h"
#include "core/utility/ArrayExtention.h"
#include "engine/assets/ContentCheck.h"
#include "engine/base/Text.h"
#include "ui/input/spxUIItem.h"

#include <stdexcept>

using namespace engine;
using ArrayExtention::FindBy;

namespace {

constexpr const char* MUSIC_KEY = "music_key";
constexpr const char* SOUNDS_KEY = "sounds_key";

// A record passes when the search by its value leads back to itself. In UI, Music, UI the third
// record finds the first, the addresses differ and the repeat is reported. This relies on FindBy
// returning the first match.
template <class Record, class Enum>
void RequireEachOnce(ContentCheck& check, const std::vector<Record>& records, Enum Record::*member) {
    for (const Record& record : records)
        check.Require(FindBy(records, member, record.*member) == &record,
                      EnumName(record.*member) + " is listed twice");
}

} // namespace

void UIItemSoundInfo::Describe(Fields<UIItemSoundInfo>& fields) {
    fields.Add("soundType", &UIItemSoundInfo::soundType);
    fields.Add("audioKey", &UIItemSoundInfo::audioKey).Names("sounds");
}

void SoundManager::SoundContainerByCategory::Describe(Fields<SoundContainerByCategory>& fields) {
    fields.Add("category", &SoundContainerByCategory::category);
    fields.Add("itemsContainer", &SoundContainerByCategory::itemsContainer).Required();
}

void SoundManager::Describe(Fields<SoundManager>& fields) {
    fields.Add("musicController", &SoundManager::musicController).Required();
    fields.Add("soundController", &SoundManager::soundController).Required();
    fields.Add("containers", &SoundManager::containers);
    fields.Add("uiSoundInfos", &SoundManager::uiSoundInfos);
    fields.Add("uiVolume", &SoundManager::uiVolume);
    fields.Add("inGameVolume", &SoundManager::inGameVolume);
    fields.Add("musicVolume", &SoundManager::musicVolume);
}

void SoundManager::Validate(ContentCheck& check) const {
    RequireEachOnce(check, containers, &SoundContainerByCategory::category);
    RequireEachOnce(check, uiSoundInfos, &UIItemSoundInfo::soundType);
}

void SoundManager::Awake() {
    SingletonComponent::Awake();
    for (const SoundContainerByCategory& container : containers)
        AddCategory(container);
    // Both controllers must be listened to, or finished playbacks would stay in activeSounds and
    // count as active.
    for (const Ref<SoundsSourceController>& controller : {musicController, soundController})
        Listen(controller->OnReleased(), &SoundManager::SoundsSourceController_OnReleased);
}

void SoundManager::OnEnable() {
    Listen(spxUIItem::OnStaticClick, &SoundManager::SpxUIItem_OnStaticClick);
}

void SoundManager::AddCategory(const SoundContainerByCategory& container) {
    // The reference holds only until categories grows again, so it must not be kept beyond this
    // call.
    Category& category = categories.emplace_back(Category{container.category});
    for (const SoundConfigInfo& item : container.itemsContainer->items) {
        if (item.key.empty())
            CustomDebug::LogErrorFormat("NOT KEY : {0} (SoundConfig)", {item.config ? item.config->Name() : ""});
        else if (!category.configs.emplace(item.key, item.config).second)
            CustomDebug::LogErrorFormat("{0} already exists {1}", {item.key, EnumName(category.id)});
    }
}

bool SoundManager::IsMusicEnabled() const {
    // Music counts as enabled until a choice has been stored.
    return CustomPlayerPrefs::GetBool(MUSIC_KEY, true);
}

void SoundManager::SetIsMusicEnabled(bool isEnabled) {
    CustomPlayerPrefs::SetBool(MUSIC_KEY, isEnabled, true);
    if (!isEnabled)
        StopMusic();
}

bool SoundManager::IsSoundsEnabled() const {
    return CustomPlayerPrefs::GetBool(SOUNDS_KEY, true);
}

void SoundManager::SetIsSoundsEnabled(bool isEnabled) {
    CustomPlayerPrefs::SetBool(SOUNDS_KEY, isEnabled, true);
    // This stops music too, and Play refuses everything while sounds are off, so music needs both
    // settings on. Switching back on restarts nothing.
    if (!isEnabled)
        StopAllSounds();
}

// A blank key is quietly ignored and gives an empty Guid, while an unknown one makes Play throw if
// sounds are enabled.
Guid SoundManager::PlaySound(std::string_view key, bool isLooping) {
    return Trim(key).empty() ? Guid{} : Play(soundController, key, isLooping);
}

// The key should belong to the Music category: StopMusic chooses by category, not by controller,
// so a track from another one would not be replaced by the next call.
void SoundManager::PlayMusic(std::string_view key) {
    if (!IsMusicEnabled())
        return;
    StopMusic();
    Play(musicController, key, true);
}

// An empty Guid means that nothing was started: sounds are off, the category is muted, the game is
// paused or the controller gave none. Such a result is not recorded. With sounds off, the key is
// not even looked up, so an unknown one does not throw.
Guid SoundManager::Play(Ref<SoundsSourceController> controller, std::string_view key, bool isLooping) {
    if (!IsSoundsEnabled())
        return {};
    MusicCategory category;
    const Ref<SoundConfig> config = SoundConfigByKey(key, category);
    if (!config)
        throw std::invalid_argument("sound " + std::string(key));
    const Guid guid = MayStart(*config, category) ? controller->PlaySound(*config, isLooping) : Guid{};
    if (!guid.IsEmpty())
        activeSounds.push_back({guid, category, controller});
    return guid;
}

bool SoundManager::MayStart(const SoundConfig& config, MusicCategory category) const {
    const Ref<GameManager> game = GameManager::InstanceIfExist();
    const bool isGamePaused = game && game->IsGamePaused();
    // The category comes from a successful SoundConfigByKey, so it is present in categories and
    // the search result can be used without a null check.
    return !FindBy(categories, &Category::id, category)->isMuted && (config.IsNonPausable() || !isGamePaused);
}

// The category is an output: that of the first match in the order of the containers, or None
// together with a null result.
Ref<SoundConfig> SoundManager::SoundConfigByKey(std::string_view key, MusicCategory& category) const {
    for (const Category& candidate : categories) {
        if (const auto found = candidate.configs.find(key); found != candidate.configs.end()) {
            category = candidate.id;
            return found->second;
        }
    }
    category = MusicCategory::None;
    return nullptr;
}

const SoundManager::Playback* SoundManager::Find(Guid guid) const {
    return FindBy(activeSounds, &Playback::guid, guid);
}

bool SoundManager::IsPlaybackActive(Guid guid) const {
    return Find(guid) != nullptr;
}

void SoundManager::StopSound(Guid guid) {
    // The entry may be erased during the call if the controller reports the release at once, so
    // playback must not be used afterwards.
    if (const Playback* playback = Find(guid))
        playback->controller->StopSoundByGuid(guid);
}

void SoundManager::StopMusic() {
    // Loops over a copy, because a release reported during StopSound erases from activeSounds and
    // would invalidate the iteration.
    for (const Playback& playback : std::vector(activeSounds))
        if (playback.category == MusicCategory::Music)
            StopSound(playback.guid);
}

void SoundManager::StopAllSounds() {
    musicController->StopAllSounds();
    soundController->StopAllSounds();
}

void SoundManager::PlayPauseSound(Guid guid, bool isPause) {
    if (const Playback* playback = Find(guid))
        playback->controller->SetPlaybackPauseByGuid(guid, isPause);
}

// A Guid that has been released, or was empty from the start, is ignored, as in the other calls
// that take one.
void SoundManager::SetSoundVolume(Guid guid, float volume) {
    if (const Playback* playback = Find(guid))
        playback->controller->SetPlaybackVolume(guid, volume);
}

void SoundManager::SetSoundsVolumeForCategory(MusicCategory category, float volume) {
    for (const Playback& playback : activeSounds)
        if (playback.category == category)
            SetSoundVolume(playback.guid, volume);
}

float SoundManager::CategoryMaxVolume(MusicCategory category) const {
    switch (category) {
    case MusicCategory::UI: return uiVolume;
    case MusicCategory::InGame: return inGameVolume;
    case MusicCategory::Music: return musicVolume;
    case MusicCategory::None: break;
    }
    // None, and a value outside the enum, end up here.
    throw std::invalid_argument("the sound category " + EnumName(category) + " has no volume");
}

// Reaches only what is active now and leaves no mark for sounds started later, unlike
// SetCategoryMuted.
void SoundManager::MuteSounds() {
    for (const Playback& playback : activeSounds)
        SetSoundVolume(playback.guid, 0);
}

void SoundManager::UnmuteSound() {
    for (const Playback& playback : activeSounds)
        SetSoundVolume(playback.guid, 1);
}

// Muting pauses the running playbacks of the category, and the flag keeps new ones from starting.
// Unmuting resumes all of its listed playbacks. A category without a container has no entry to
// hold the flag.
void SoundManager::SetCategoryMuted(MusicCategory category, bool isMuted) {
    for (const Playback& playback : activeSounds)
        if (playback.category == category)
            PlayPauseSound(playback.guid, isMuted);
    if (Category* found = FindBy(categories, &Category::id, category))
        found->isMuted = isMuted;
}

void SoundManager::SoundsSourceController_OnReleased(Guid guid) {
    std::erase_if(activeSounds, [&](const Playback& playback) { return playback.guid == guid; });
}

void SoundManager::SpxUIItem_OnStaticClick(UISoundType soundType) {
    // A click type that is not configured makes no sound.
    if (const UIItemSoundInfo* info = FindBy(uiSoundInfos, &UIItemSoundInfo::soundType, soundType))
        PlaySound(info->audioKey);
}
