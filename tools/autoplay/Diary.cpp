/*
 * Samples the running game and keeps two records: the names already met and the results of
 * matches. Observe drives it, and on every sixth call it looks at the interface, the world, the
 * prizes and, once a level finishes, the result. What is met goes through Note, which raises
 * OnFirstSeen for a new name, while NoteResult fills the match list that Tries counts up.
 */
#include "autoplay/Diary.h"

#include "core/Converter.h"
#include "flight/penguin/FlyingCharacter.h"
#include "level/LevelManager.h"
#include "level/backgrounds/Background.h"
#include "level/generator/ObstacleGenerator.h"
#include "progression/rewards/EggManager.h"
#include "progression/rewards/PinataManager.h"
#include "progression/stats/StatsManager.h"
#include "progression/upgrades/UpgradeManager.h"
#include "standins/HostOverlay.h"
#include "ui/popups/GUIPopupManager.h"
#include "ui/screens/GUIScreenManager.h"

#include <fmt/core.h>

using namespace engine;

namespace autoplay {
namespace {

constexpr int TICKS_PER_LOOK = 6;
constexpr float MEETING_DISTANCE = 600; // from the penguin, along the ground

} // namespace

void Diary::Observe() {
    if (++ticks % TICKS_PER_LOOK != 0)
        return;
    if (const standins::Dialog* dialog = standins::HostOverlay::Instance().VisibleDialog())
        Note("dialog", dialog->title);
    // The dialog comes before this check because it needs no level. The helpers below use the
    // level and the penguin unchecked, so both must exist by then.
    if (!LevelManager::InstanceIfExist() || !LevelManager::Instance()->CurrentFlyingCharacter())
        return;
    NoteInterface();
    NoteWorld();
    NotePrizes();
    if (LevelManager::Instance()->CurrentLevelState() == LevelState::LevelFinish)
        NoteResult();
}

std::vector<int> Diary::Tries() const {
    std::vector<int> tries;
    for (const Match& match : matches) {
        if (match.level == 0)
            continue;
        // Levels count from 1 and slots from 0, so matches on levels 1, 3 and 3 give {1, 0, 2}.
        // The resize fills skipped levels with zero and never shrinks the list.
        tries.resize(std::max<std::size_t>(tries.size(), match.level));
        ++tries[match.level - 1];
    }
    return tries;
}

void Diary::Note(std::string_view group, const std::string& name) {
    if (const auto [entry, isNew] = seen.insert(fmt::format("{}.{}", group, name)); isNew)
        OnFirstSeen.Raise(*entry);
}

void Diary::NoteInterface() {
    if (const GUIScreenType screen = GUIScreenManager::Instance()->CurrentScreenType(); screen != GUIScreenType::None)
        Note("screen", EnumName(screen));
    for (const Ref<GUIPopup>& popup : GUIPopupManager::Instance()->ActivePopups())
        Note("popup", EnumName(popup->PopupType()));
}

void Diary::NoteWorld() {
    const Ref<LevelManager> level = LevelManager::Instance();
    if (level->CurrentLevelState() != LevelState::PenguinMoving)
        return;
    Note("level", EnumName(level->CurrentLevelType()));
    Note("landscape", EnumName(level->CurrentBackground()->GetBackgroundType()));
    if (level->CurrentFlyingCharacter()->CurrentFlyingCharacterState() == FlyingCharacterState::GryfFlying)
        Note("obstacle", EnumName(ObjectType::Sky));
    const float penguinX = level->CurrentFlyingCharacterPosition().x;
    // Obstacles count on both sides: with the penguin at 1000, those at 500 and 1500 are met,
    // while one at 1600 is just too far.
    for (const Ref<ObstacleGeneral>& obstacle : ObstacleGenerator::Instance()->SpawnedObstacles())
        if (std::abs(obstacle->GetTransform()->Position().x - penguinX) < MEETING_DISTANCE)
            Note("obstacle", EnumName(KindOf(obstacle->Type())));
}

void Diary::NotePrizes() {
    const Ref<EggManager> eggs = EggManager::Instance();
    if (const int hatched = eggs->HatchedEggsCount(); hatched > 0)
        Note("egg", EnumName(eggs->EggList().at(hatched - 1).Type()));
    const Ref<PinataManager> pinatas = PinataManager::Instance();
    if (GUIPopupManager::Instance()->IsPopupActive(GUIPopupType::PinataPopup))
        Note("pinata", EnumName(pinatas->Pinatas().at(pinatas->PinataIndex() - 1).RewardType()));
}

// A revived match ends twice, and the later end counts. Matches are told apart by the count of this run, which grows
// also on a save that holds the most matches that it can.
void Diary::NoteResult() {
    const Ref<LevelManager> level = LevelManager::Instance();
    const GameStatistics& stats = StatsManager::GameStats();
    // This runs at every look while the finish lasts: a new match number adds a slot, and later
    // looks overwrite that slot. Starting from -1 makes the first count differ, so back() has an
    // element to return.
    if (std::exchange(lastMatchNumber, stats.MatchesInCurrentSession) != stats.MatchesInCurrentSession)
        matches.emplace_back();
    // A win has moved the player on already, except in a lesson.
    const bool isLesson = stats.MatchesCountAfterTutorial() == 0;
    // The stats count levels from 0. A loss at 4 is recorded as 4 + 1 = 5; a win there has already
    // moved the count to 5, so nothing is added.
    matches.back() = {.level = isLesson ? 0 : stats.CurrentGenerationLevel() + (level->IsLevelReached() ? 0 : 1),
                      .isWon = level->IsLevelReached(),
                      .shots = level->BeathsPerSession(),
                      .feet = TruncateToInt(Converter::MetersToFoots(level->Distance())),
                      .upgradeLevel = RoundToInt(UpgradeManager::Instance()->AverageUpgradesLevel())};
}

} // namespace autoplay
