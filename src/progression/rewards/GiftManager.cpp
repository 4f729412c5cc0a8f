/*
 * Runs a calendar of daily gifts: which sequence is being played, which gift in it comes next,
 * when it may be claimed and how much it is worth. The state is three stored values: the sequences
 * completed, the index of the next gift and the date of the last claim. They move on together when
 * the daily gift screen reports a claim, and the rest of the code only reads them. Awake brings
 * each sequence to its fixed length, so that the stored index fits whichever one is current.
 */
#include "progression/rewards/GiftManager.h"

#include "core/CustomDebug.h"
#include "engine/assets/ContentCheck.h"
#include "platform/notifications/NotificationManager.h"
#include "progression/stats/StatsManager.h"
#include "progression/upgrades/UpgradeManager.h"
#include "screens/rewards/GUIDailyGiftScreen.h"

#include <algorithm>

using namespace engine;

void DailyGiftCellInfo::Describe(Fields<DailyGiftCellInfo>& fields) {
    fields.Add("cellType", &DailyGiftCellInfo::cellType);
    fields.Add("dayType", &DailyGiftCellInfo::dayType);
    fields.Add("mainIconSpriteName", &DailyGiftCellInfo::mainIconSpriteName);
    fields.Add("mainIconSpriteScale", &DailyGiftCellInfo::mainIconSpriteScale);
    // The field holds a key of the texts and not the text itself.
    fields.Add("descriptionLabelTextKey", &DailyGiftCellInfo::descriptionLabelTextKey).Names("text");
    fields.Add("descriptionLabelColor", &DailyGiftCellInfo::descriptionLabelColor);
    fields.Add("mainBackColor", &DailyGiftCellInfo::mainBackColor);
    fields.Add("secondaryColor", &DailyGiftCellInfo::secondaryColor);
}

void GiftManager::DailyGiftListWrapper::Describe(Fields<DailyGiftListWrapper>& fields) {
    fields.Add("internalList", &DailyGiftListWrapper::internalList);
}

void GiftManager::Describe(Fields<GiftManager>& fields) {
    fields.Add("cellsInfo", &GiftManager::cellsInfo);
    fields.Add("giftsSequences", &GiftManager::giftsSequences);
    fields.Add("coinsSmallRewardMultiplier", &GiftManager::coinsSmallRewardMultiplier);
    fields.Add("coinsMediumRewardMultiplier", &GiftManager::coinsMediumRewardMultiplier);
    fields.Add("coinsLargeRewardMultiplier", &GiftManager::coinsLargeRewardMultiplier);
    fields.Add("gemsSmallReward", &GiftManager::gemsSmallReward);
    fields.Add("gemsMediumReward", &GiftManager::gemsMediumReward);
    fields.Add("gemsLargeReward", &GiftManager::gemsLargeReward);
}

void GiftManager::Validate(ContentCheck& check) const {
    check.Require(!giftsSequences.empty(), "the calendar needs a sequence");
    // The least of the three stands for all: if it is above 0, so are the others.
    check.Require(std::min({coinsSmallRewardMultiplier, coinsMediumRewardMultiplier, coinsLargeRewardMultiplier}) > 0,
                  "a gift of coins pays nothing");
    for (const DailyGiftListWrapper& sequence : giftsSequences) {
        check.Require(sequence.internalList.size() == GIFTS_COUNT, "a sequence has 15 gifts");
        for (const DailyGiftCellType gift : sequence.internalList) {
            // Leans on the order of the enum: the gems come after Chest, so the upper limit shuts
            // them out. A new type placed beyond Chest would be refused here too.
            check.Require(gift != DailyGiftCellType::None && gift <= DailyGiftCellType::Chest,
                          "the gift " + EnumName(gift) + " pays nothing: the game has no gems");
            // Each gift needs a look for all three kinds of day, as it is first ahead, then
            // current, then past.
            for (const auto day :
                 {DailyGiftCellDayType::Previous, DailyGiftCellDayType::Current, DailyGiftCellDayType::Next})
                check.Require(FindCellInfo(gift, day), "there is no look for " + EnumName(gift) + " " + EnumName(day));
        }
    }
}

void GiftManager::Awake() {
    SingletonComponent::Awake();
    for (std::size_t index = 0; index < giftsSequences.size(); ++index) {
        std::vector<DailyGiftCellType>& gifts = giftsSequences[index].internalList;
        if (gifts.size() != GIFTS_COUNT)
            CustomDebug::LogError(std::to_string(index) + " gift sequence element count not equal to " +
                                  std::to_string(GIFTS_COUNT));
        // A short sequence is filled up with small coins and a long one is cut: 12 gifts get 3
        // more, and of 17 the last 2 are dropped. An index from 0 to 14 is then valid in each.
        gifts.resize(GIFTS_COUNT, DailyGiftCellType::CoinsSmall);
    }
}

void GiftManager::OnEnable() {
    Listen(GUIDailyGiftScreen::OnGiftClaimed, &GiftManager::GUIDailyGiftScreen_OnGiftClaimed);
}

// The completed count goes on growing, so it is clamped to the last sequence: with 3 sequences, a
// count of 5 gives index 2. An empty list makes at() throw.
const std::vector<DailyGiftCellType>& GiftManager::CurrentGiftsSequence() const {
    const int last = static_cast<int>(giftsSequences.size()) - 1;
    return giftsSequences.at(ClampInt(CompletedDailyGiftsSequencesCount(), 0, last)).internalList;
}

bool GiftManager::IsDailyGiftAvailable() const {
    // The very moment of the next date counts as available.
    return DateTime::Now() >= NextDailyGiftDate();
}

// The day is added to the time of the claim and does not end at midnight: a claim at 18:00 opens
// the next gift at 18:00 a day later. The stored date goes through PulledBack first, with the
// device's time and the latest one believed, and the sum starts from what that returns.
DateTime GiftManager::NextDailyGiftDate() const {
    const DateTime now = DateTime::Now();
    return PulledBack(LastDailyGiftDate, now, StatsManager::CommonStats().LatestBelievedOnDevice(now)) +
           TimeSpan::FromDays(DAYS_BETWEEN_DAILY_GIFTS);
}

// Silent when nothing fits, so Validate can use it to ask; CellInfoByType adds the error and the
// fallback. The first match wins if two looks share a type and day.
const DailyGiftCellInfo* GiftManager::FindCellInfo(DailyGiftCellType cellType, DailyGiftCellDayType dayType) const {
    const auto found = std::ranges::find_if(
        cellsInfo, [=](const DailyGiftCellInfo& info) { return info.cellType == cellType && info.dayType == dayType; });
    return found == cellsInfo.end() ? nullptr : &*found;
}

const DailyGiftCellInfo* GiftManager::CellInfoByType(DailyGiftCellType cellType, DailyGiftCellDayType dayType) const {
    if (const DailyGiftCellInfo* info = FindCellInfo(cellType, dayType))
        return info;
    CustomDebug::LogError("Some problem with daily gift info " + EnumName(cellType) + " " + EnumName(dayType));
    // A wrong look still lets the calendar draw its cell. Callers have to expect null only when
    // there are no looks.
    return cellsInfo.empty() ? nullptr : &cellsInfo.front();
}

// Coins follow the average price of upgrades, so the same gift changes in worth as prices do,
// while gems are fixed amounts. Fractions are cut off: 0.25 of a price of 1250 is 312.5 and pays
// 312.
int GiftManager::RewardByType(DailyGiftCellType cellType) const {
    const float price = UpgradeManager::Instance()->AverageUpgradesPrice();
    switch (cellType) {
    case DailyGiftCellType::CoinsSmall: return TruncateToInt(coinsSmallRewardMultiplier * price);
    case DailyGiftCellType::CoinsMedium: return TruncateToInt(coinsMediumRewardMultiplier * price);
    case DailyGiftCellType::CoinsLarge: return TruncateToInt(coinsLargeRewardMultiplier * price);
    case DailyGiftCellType::GemsSmall: return gemsSmallReward;
    case DailyGiftCellType::GemsMedium: return gemsMediumReward;
    case DailyGiftCellType::GemsLarge: return gemsLargeReward;
    default: return 0;
    }
}

void GiftManager::GUIDailyGiftScreen_OnGiftClaimed() {
    // Wraps after the last gift: 14 + 1 gives 0, which is also the sign that a sequence has been
    // completed. From 13 it goes to 14 and the count stays.
    const int next = (CurrentDailyGiftNumber() + 1) % GIFTS_COUNT;
    if (next == 0)
        CompletedDailyGiftsSequencesCount.Add(1);
    SetCurrentDailyGiftNumber(next);
    LastDailyGiftDate.Set(DateTime::Now());
    // Comes last, when the stored number and date already describe the next gift.
    NotificationManager::Instance()->UpdateNotification(LocalNotificationType::DailyGift);
}
