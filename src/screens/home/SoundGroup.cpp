/*
 * Remembers the playbacks it has started, so that StopAll can end them together; a default Guid
 * from the sound manager is not kept.
 */
#include "screens/home/SoundGroup.h"

#include "core/audio/SoundManager.h"
#include "core/audio/SoundRecords.h"

#include <utility>

using namespace engine;

void SoundGroup::Play(std::string_view key) {
    const Guid playback = SoundManager::Instance()->PlaySound(key);
    if (playback != Guid())
        playbacks.push_back(playback);
}

void SoundGroup::Replace(std::string_view key) {
    StopAll();
    Play(key);
}

void SoundGroup::PlayForAnimation(const std::vector<SoundByAnimation>& infos, std::string_view animationName) {
    for (const SoundByAnimation& info : infos)
        if (info.animationName == animationName)
            Replace(info.AudioKey());
}

void SoundGroup::StopAll() {
    for (const Guid& playback : std::exchange(playbacks, {}))
        SoundManager::Instance()->StopSound(playback);
}
