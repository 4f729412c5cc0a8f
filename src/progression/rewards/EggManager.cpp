/*
 * Keeps the player's progress through an ordered list of eggs with two stored counts, those picked
 * up and those still pending. The difference is the number hatched, so the list falls into three
 * runs: hatched, pending, and still on the map. Reaching an egg's point raises both counts, and
 * lowering the pending count is what marks an egg as hatched. One egg incubates at a time, the
 * first of the pending run, and a single stored pick-up time serves as its clock.
 */
#include "progression/rewards/EggManager.h"

#include "core/utility/ArrayExtention.h"
#include "engine/assets/ContentCheck.h"
#include "flight/penguin/FlyingCharacter.h"
#include "platform/analytics/AnalyticsKeys.h"
#include "progression/map/MapPoints.h"
#include "progression/stats/StatsManager.h"
#include "screens/home/GUIEgg.h"
#include "ui/screens/GUIScreenManager.h"

using namespace engine;

void Egg::Describe(Fields<Egg>& fields) {
    fields.Add("levelNumber", &Egg::levelNumber);
    fields.Add("secondsToOpen", &Egg::secondsToOpen);
    fields.Add("type", &Egg::type);
}

void EggManager::Describe(Fields<EggManager>& fields) {
    fields.Add("eggs", &EggManager::eggs);
    fields.Add("levelShowsNextEgg", &EggManager::levelShowsNextEgg);
}

void EggManager::Validate(ContentCheck& check) const {
    int previousPoint = 0;
    for (const Egg& egg : eggs) {
        check.Require(egg.type != EggType::None, "an egg needs a type");
        // The exchange hands over the point of the egg before, 0 for the first, and keeps this one
        // for the next turn.
        MapPoints::RequireCollectable(check, "the egg", egg.levelNumber, std::exchange(previousPoint, egg.levelNumber));
    }
}

void EggManager::OnEnable() {
    Listen(FlyingCharacter::OnReachedLevel, &EggManager::FlyingCharacter_OnReachedLevel);
    Listen(GUIEgg::OnEggCrashed, [] { AnalyticsStatistics::SendGameEvent(AnalyticsKeys::EGG_UNBOXING); });
}

// Relies on the eggs being in the order of their points. An egg on the level itself is passed
// over: with eggs at 5 and 9, level 5 gives the one at 9.
const Egg* EggManager::NextEgg(int level) const {
    const auto found = std::ranges::find_if(eggs, [level](const Egg& egg) { return egg.levelNumber > level; });
    return found == eggs.end() ? nullptr : &*found;
}

bool EggManager::IsEggAvailableToShowInLevel(int levelNumber) const {
    return ArrayExtention::FindBy(eggs, &Egg::levelNumber, levelNumber) != nullptr;
}

// Only the last level shown is remembered, which keeps the preview from repeating while the map
// stays at that point.
bool EggManager::IsEggAvailableToShowOnMap(int levelNumber) const {
    return ArrayExtention::ArrayContains(levelShowsNextEgg, levelNumber) && levelNumber != LastShowedEggLevelIndex() &&
           NextEgg(levelNumber);
}

void EggManager::ShowEgg(int levelNumber) {
    StatsManager::GameStats().LastShowedEggIndex.Set(levelNumber);
}

int EggManager::LastShowedEggLevelIndex() const {
    return StatsManager::GameStats().LastShowedEggIndex();
}

// Clamped on reading, since the stored count may be larger than the list; the setter stores what
// it is given.
int EggManager::PickedUpEggNumber() const {
    return ClampInt(StatsManager::GameStats().CurrentEggIndex(), 0, static_cast<int>(eggs.size()));
}

void EggManager::SetPickedUpEggNumber(int number) {
    StatsManager::GameStats().CurrentEggIndex.Set(number);
}

int EggManager::PendingEggsCount() const {
    return ClampInt(StatsManager::GameStats().PendingEggsCount(), 0, PickedUpEggNumber());
}

void EggManager::SetPendingEggsCount(int count) {
    StatsManager::GameStats().PendingEggsCount.Set(count);
}

// With 3 picked up and 2 pending, 1 has hatched, and eggs[1] is the one incubating.
int EggManager::HatchedEggsCount() const {
    return ClampInt(PickedUpEggNumber() - PendingEggsCount(), 0, static_cast<int>(eggs.size()));
}

const Egg* EggManager::IncubatingEgg() const {
    return PendingEggsCount() > 0 && IsNextEggAvalible() ? &eggs[HatchedEggsCount()] : nullptr;
}

// Also the bounds check for indexing with HatchedEggsCount. It does not tell whether that egg has
// been picked up.
bool EggManager::IsNextEggAvalible() const {
    return HatchedEggsCount() < std::ssize(eggs);
}

int EggManager::CurrentEggSecondsToOpen() const {
    return IsNextEggAvalible() ? eggs[HatchedEggsCount()].secondsToOpen : 0;
}

bool EggManager::IsWaitingEggReady() const {
    const TimeSpan waited = DateTime::Now() - StatsManager::GameStats().EggPickUpTime();
    // Whole seconds count: an egg of 60 seconds is not ready at 59.9. A clock set back to before
    // the pick-up makes the wait negative, and the egg stays unready.
    return PendingEggsCount() > 0 && TruncateToInt(waited.TotalSeconds()) >= CurrentEggSecondsToOpen();
}

void EggManager::OpenEgg() {
    // Read before the picked-up count grows, because that count is the upper limit of this one.
    const int pending = PendingEggsCount();
    isEggPickedInLevel = true;
    SetPickedUpEggNumber(PickedUpEggNumber() + 1);
    // An egg that is already waiting keeps its start time; a new pick-up must not restart its
    // clock.
    if (pending == 0)
        StatsManager::GameStats().EggPickUpTime.Set(DateTime::Now());
    SetPendingEggsCount(pending + 1);
    GUIScreenManager::Instance()->EnqueueScreenToShow(GUIScreenType::Home, {}, true);
}

// The level has heard first, and has already moved the player on to the next point.
void EggManager::FlyingCharacter_OnReachedLevel() {
    // Starts behind the eggs already picked up, so that winning the same level again does not give
    // its egg twice.
    for (int index = PickedUpEggNumber(); index < std::ssize(eggs); ++index)
        if (eggs[index].levelNumber == MapPoints::Current())
            OpenEgg();
}
