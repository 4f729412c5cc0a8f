/*
 * Keeps the catalogue of bats beside the player's saved progress with them: the bats owned, the
 * one in use, videos watched and games played. Buying with coins and watching videos both end in
 * AddNewBit, the one place that adds to the owned list. The current bat is resolved against the
 * catalogue on each read, and boosters and missions go by that result. Coin gains and game starts
 * arrive as events that OnEnable listens to.
 */
#include "progression/bats/BitManager.h"

#include "core/utility/ArrayExtention.h"
#include "engine/assets/ContentCheck.h"
#include "level/LevelManager.h"
#include "platform/analytics/AnalyticsKeys.h"
#include "progression/missions/MissionsManager.h"
#include "progression/stats/StatsManager.h"

using namespace engine;

namespace {

// Each type has a saved count of its own, such as Flamingo_bit_ads_watched_prefix. Renaming an
// enumerator or changing the suffix would start that count afresh.
std::string WatchedAdsKey(BitType type) {
    return EnumName(type) + "_bit_ads_watched_prefix";
}

void ReportPurchase(const BitInfo& bat) {
    using namespace AnalyticsKeys;
    // Read once, so that the spending and the unlocking report the same time.
    const float minutes = StatsManager::CommonStats().TotalGameMinutes();
    AnalyticsStatistics::SendGameEvent(SPEND_INGAME_CURRENCY, {{Params::CURRENCY_TYPE, Params::CurrencyType::COINS},
                                                               {Params::CURRENCY_AMOUNT, bat.PriceCoins()},
                                                               {Params::CONTENT_CLASS, Params::ContentClass::BIT},
                                                               {Params::CONTENT_TYPE, EnumName(bat.Type())},
                                                               {Params::MINUTES_IN_GAME, minutes}});
    AnalyticsStatistics::SendGameEvent(UNLOCK_CONTENT, {{Params::CONTENT_TYPE, EnumName(bat.Type())},
                                                        {Params::MINUTES_IN_GAME, minutes},
                                                        {Params::UNLOCK_TYPE, Params::UnlockTypes::FOR_COINS}});
}

} // namespace

void BitManager::PlayedBitInfo::Describe(Fields<PlayedBitInfo>& fields) {
    fields.Add("type", &PlayedBitInfo::type);
    fields.Add("countPlayedGames", &PlayedBitInfo::countPlayedGames);
}

void BitManager::Describe(Fields<BitManager>& fields) {
    fields.Add("defaultBitType", &BitManager::defaultBitType);
    fields.Add("bitInfos", &BitManager::bitInfos);
    fields.Add("guiBoosterInfos", &BitManager::guiBoosterInfos);
    fields.Add("bitNotificationControllerInstance", &BitManager::bitNotificationControllerInstance).Required();
}

void BitManager::Validate(ContentCheck& check) const {
    check.Require(static_cast<bool>(GetBitInfo(defaultBitType)), "the default bat is not in the catalogue");
    check.Require(defaultBitType == BitType::Flamingo,
                  "the default bat must be Flamingo: the first tutorial starts when the bear has caught it");
    for (const Ref<BitInfo>& bat : bitInfos) {
        // GetBitInfo returns the first bat of a type, so a second entry with that type gets
        // another bat back and fails here.
        check.Require(GetBitInfo(bat->Type()) == bat, EnumName(bat->Type()) + " is listed twice");
        for (const BitInfo::BitBoosterInfo& booster : bat->BoosterInfos())
            check.Require(FindBoosterLabel(booster.type), "the booster " + EnumName(booster.type) + " has no label");
    }
}

void BitManager::OnEnable() {
    Listen(CommonStatistics::OnCoinsChanged, &BitManager::CommonStatistics_OnCoinsChanged);
    Listen(LevelManager::OnGameStart, &BitManager::LevelManager_OnGameStart);
}

Ref<BitInfo> BitManager::GetBitInfo(BitType type) const {
    const auto found = std::ranges::find(bitInfos, type, [](Ref<BitInfo> bat) { return bat->Type(); });
    return found == bitInfos.end() ? nullptr : *found;
}

// The type must be in the catalogue, as the bat found is used without a test.
std::string BitManager::GUIButtonSpriteNameByType(BitType type) const {
    return GetBitInfo(type)->GUIButtonIcon();
}

// A stored type that the catalogue lacks, such as None before any choice, gives way to the default
// bat. The stored value itself is not corrected.
BitType BitManager::CurrentBitType() const {
    const BitType stored = currentBitType();
    return GetBitInfo(stored) ? stored : defaultBitType;
}

void BitManager::SetCurrentBitType(BitType type) {
    // Compared with the resolved type, so choosing the default bat before anything is stored
    // neither saves nor raises the event. Ownership is not looked at here; that is up to the
    // caller.
    if (type == CurrentBitType())
        return;
    // Stored before the event, so that listeners who ask for the current bat get the new one.
    currentBitType.Set(type);
    OnBitChanged.Raise();
}

// The first read writes the default bat into the empty list, so the player owns it from then on.
std::vector<BitType> BitManager::ReceivedBitTypes() const {
    if (receivedBitTypes().empty())
        receivedBitTypes.Set({defaultBitType});
    return receivedBitTypes();
}

bool BitManager::IsBitAvailable(BitType type) const {
    return ArrayExtention::ArrayContains(ReceivedBitTypes(), type);
}

void BitManager::AddNewBit(BitType type) {
    // The test does more than keep out duplicates: it makes ReceivedBitTypes put the default bat
    // in first. Appending to an empty list would leave it without the default for good, since only
    // an empty list is seeded.
    if (!IsBitAvailable(type))
        receivedBitTypes.Append(type);
}

void BitManager::BoughtBitWithCoins(BitType type, const Action<>& callback) {
    const auto price = static_cast<float>(GetBitInfo(type)->PriceCoins());
    // Coins equal to the price are enough. An owned bat or too few coins ends the call with
    // nothing taken and no callback.
    if (IsBitAvailable(type) || StatsManager::CommonStats().Coins() < price)
        return;
    StatsManager::CommonStats().DecreaseCoins(price);
    ReportPurchase(*GetBitInfo(type));
    // Granted before the callback, so that a screen refreshed from it already finds the bat owned.
    AddNewBit(type);
    callback();
}

int BitManager::GetWatchesAdsCountForBitType(BitType type) const {
    return Stored<int>(WatchedAdsKey(type), ANY_COUNT)();
}

void BitManager::IncrementAdsWatchesForBitType(BitType type) {
    const std::string key = WatchedAdsKey(type);
    const Stored<int> watched(key, ANY_COUNT);
    watched.Add(1);
    // The count goes on rising past the needed number; later watches grant nothing more, as
    // AddNewBit ignores an owned bat.
    if (watched() >= GetBitInfo(type)->NeededAdsWatchingCount())
        AddNewBit(type);
}

float BitManager::GetBoosterMultiplier(BitBoosterType type) const {
    const auto* booster =
        ArrayExtention::FindBy(CurrentBitInfo()->BoosterInfos(), &BitInfo::BitBoosterInfo::type, type);
    // The division is in floats, so 25 gives 1 + 0.25 = 1.25 and a fraction of a percent is kept.
    return booster ? 1 + booster->boosterPercent / 100 : 1;
}

const BitInfo::GUIBitBoosterInfo* BitManager::FindBoosterLabel(BitBoosterType type) const {
    return ArrayExtention::FindBy(guiBoosterInfos, &BitInfo::GUIBitBoosterInfo::type, type);
}

std::string BitManager::GetBoosterText(BitBoosterType type) const {
    const auto* label = FindBoosterLabel(type);
    return label ? label->BoosterName() : "";
}

bool BitManager::IsBoosterPercentVisible(BitBoosterType type) const {
    const auto* label = FindBoosterLabel(type);
    // A booster without a label counts as visible, while its text comes back empty.
    return !label || label->isPercentShowingNeeded;
}

void BitManager::IncrementCountPlayedGamesWithBit(BitType targetType, int value) {
    // This is a copy of the saved list: the pointer found below changes the copy, and nothing is
    // kept until Set writes it back.
    std::vector<PlayedBitInfo> played = playedBitsInfo();
    if (PlayedBitInfo* entry = ArrayExtention::FindBy(played, &PlayedBitInfo::type, targetType))
        entry->countPlayedGames = ANY_COUNT.Sum(entry->countPlayedGames, value);
    else
        played.push_back({targetType, value});
    playedBitsInfo.Set(played);

    const Ref<MissionsManager> missions = MissionsManager::Instance();
    const auto mission = missions->GetActiveMission(MissionType::PlayTimesWithStick).As<MissionCountGamesWithBit>();
    // The mission names one bat, so games with another bat are counted above but don't move it on.
    if (mission && mission->NeededType() == targetType)
        missions->AddMissionProgress(MissionType::PlayTimesWithStick, 1);
}

void BitManager::LevelManager_OnGameStart() {
    const Ref<MissionsManager> missions = MissionsManager::Instance();
    // Each bat counts once, however many games are started with it. Bats used while no such
    // mission is active are not noted, so they can still count later.
    if (!missions->GetActiveMission(MissionType::PlayDifferentSticks) || differentBits.Contains(CurrentBitType()))
        return;
    differentBits.Append(CurrentBitType());
    missions->AddMissionProgress(MissionType::PlayDifferentSticks, 1);
}

void BitManager::CommonStatistics_OnCoinsChanged(float, bool isAdded) {
    // Only a gain can bring a dearer bat within reach, so spending leaves the badge's price as it
    // was.
    if (isAdded)
        bitNotificationControllerInstance->RefreshScrollCoinsValue();
}
