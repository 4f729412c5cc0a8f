/*
 * Hands out bats from an ordered list of piñatas as the player reaches their points on the map.
 * One stored number, the count given so far, is also the index of the next piñata. Each reward
 * adds the bat, marks it as claimed by piñata, raises the flag that a piñata waits to be burst and
 * moves the count on.
 */
#include "progression/rewards/PinataManager.h"

#include "core/utility/ArrayExtention.h"
#include "engine/assets/ContentCheck.h"
#include "flight/penguin/FlyingCharacter.h"
#include "progression/ManagerTemplates.h"
#include "progression/bats/BitManager.h"
#include "progression/map/MapPoints.h"
#include "progression/stats/StatsManager.h"

using namespace engine;

void PinataInfo::Describe(Fields<PinataInfo>& fields) {
    fields.Add("levelNumber", &PinataInfo::levelNumber);
    fields.Add("rewardType", &PinataInfo::rewardType);
}

void PinataManager::Describe(Fields<PinataManager>& fields) {
    fields.Add("pinatas", &PinataManager::pinatas);
}

void PinataManager::Validate(ContentCheck& check) const {
    int previousPoint = 0;
    for (const auto& [point, bat] : pinatas)
        MapPoints::RequireCollectable(check, "the piñata", point, std::exchange(previousPoint, point));

    // The bats' cards name the same points, so both sides are compared; without a template of the
    // bat manager this half is skipped.
    const Ref<BitManager> bats = FindManagerTemplate<BitManager>();
    if (!bats)
        return;
    for (const Ref<BitInfo>& bat : bats->BitInfos()) {
        const PinataInfo* pinata = ArrayExtention::FindBy(pinatas, &PinataInfo::rewardType, bat->Type());
        // Checked both ways: a bat unlocked by piñata needs one on its own level, and a bat
        // unlocked otherwise must not be in any.
        if (bat->UnlockType() == BitUnlockType::Pinata)
            check.Require(pinata && pinata->levelNumber == bat->UnlockLevelNumber(),
                          EnumName(bat->Type()) + " has no piñata on the point that its card names");
        else
            check.Require(!pinata, EnumName(bat->Type()) + " is not a piñata's bat");
    }
}

void PinataManager::OnEnable() {
    Listen(FlyingCharacter::OnReachedLevel, &PinataManager::FlyingCharacter_OnReachedLevel);
}

int PinataManager::PinataIndex() const {
    // A negative stored value counts as none given. GiveReward turns the result into an unsigned
    // index, where -1 would become a huge number.
    return std::max(StatsManager::GameStats().LastMapGiftLevelIndex(), 0);
}

void PinataManager::GiveReward() {
    if (pinatas.empty())
        return;
    // Once all have been given, the index stays on the last piñata: with 3 of them, a count of 5
    // still picks index 2.
    const BitType bat = pinatas[std::min<std::size_t>(PinataIndex(), pinatas.size() - 1)].rewardType;
    isPinataPickAvailable = true;
    BitManager::Instance()->AddNewBit(bat);
    BitManager::Instance()->SetBitClaimedByPinata(bat);
    StatsManager::GameStats().LastMapGiftLevelIndex.Set(PinataIndex() + 1);
}

// The level has heard first, and has already moved the player on to the next point.
void PinataManager::FlyingCharacter_OnReachedLevel() {
    // Begins at the first piñata not yet given, so reaching an earlier point again gives nothing.
    for (int index = PinataIndex(); index < std::ssize(pinatas); ++index)
        if (pinatas[index].levelNumber == MapPoints::Current())
            GiveReward();
}
