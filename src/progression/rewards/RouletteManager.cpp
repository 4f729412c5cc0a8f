/*
 * Draws the prizes of a roulette by weight, real ones and fakes, and pays out the one that is
 * opened. Weights and reward multipliers move from a start to a finish value with the player's
 * average upgrade level. A draw turns the weights into running sums and takes the first that
 * reaches a random number. The real table is copied afresh on each upgrade and summed for each
 * draw, while the fake one is summed on first use and kept. Amounts in coins are looked up among
 * the real prizes, whichever table the type came from.
 */
#include "progression/rewards/RouletteManager.h"

#include "core/CustomDebug.h"
#include "core/utility/ArrayExtention.h"
#include "engine/assets/ContentCheck.h"
#include "engine/scene/Transform.h"
#include "progression/bats/BitManager.h"
#include "progression/stats/StatsManager.h"
#include "progression/upgrades/UpgradeManager.h"

using namespace engine;

namespace {

using Table = std::vector<RouletteRewardInfo>;

// The curve may overshoot, as the lerp is unclamped: from 10 to 20, a curve value of 0.5 gives 15
// and one of 1.2 gives 22.
float AtPlayersProgress(float start, float finish, const Curve& curve) {
    const float progress = UpgradeManager::Instance()->AverageUpgradesLevel() / UpgradeManager::UPGRADES_MAX_LEVEL;
    return LerpUnclamped(start, finish, curve.Evaluate(progress));
}

bool IsCoins(RouletteRewardType type) {
    using enum RouletteRewardType;
    return type == CoinsSmall || type == CoinsMedium || type == CoinsLarge || type == CoinsJackpot;
}

// With the running sums of the weights as they are now.
Table Accumulated(Table table) {
    float total = 0;
    // Weights of 2, 3 and 5 become 2, 5 and 10, so a prize's share is the gap between its sum and
    // the one before.
    for (RouletteRewardInfo& reward : table)
        reward = reward.ChangeWeight(total += reward.CalculateWeight());
    return table;
}

// The last running sum is the total, which holds only for a table that comes from Accumulated.
float TotalWeight(const Table& table) {
    return table.empty() ? 0 : table.back().Weight();
}

// With sums of 2, 5 and 10, a weight of 3.5 finds the second prize, and so does exactly 5. A
// weight beyond the last sum, or an empty table, logs the failure and gives a default prize.
RouletteRewardInfo RewardAt(const Table& table, float weight, std::string_view failure) {
    for (const RouletteRewardInfo& reward : table)
        if (reward.Weight() >= weight)
            return reward;
    CustomDebug::LogError(failure);
    return {};
}

} // namespace

void RouletteRewardInfo::Describe(Fields<RouletteRewardInfo>& fields) {
    fields.Add("type", &RouletteRewardInfo::type);
    fields.Add("startWeight", &RouletteRewardInfo::startWeight);
    fields.Add("finishWeight", &RouletteRewardInfo::finishWeight);
    fields.Add("weightCurve", &RouletteRewardInfo::weightCurve);
    fields.Add("startRewardMultiplier", &RouletteRewardInfo::startRewardMultiplier);
    fields.Add("finishRewardMultiplier", &RouletteRewardInfo::finishRewardMultiplier);
    fields.Add("rewardCurve", &RouletteRewardInfo::rewardCurve);
    fields.Add("isAffectedByBitAbility", &RouletteRewardInfo::isAffectedByBitAbility);
    fields.Add("spriteName", &RouletteRewardInfo::spriteName);
}

float RouletteRewardInfo::CalculateWeight() const {
    // Luck multiplies the weight and not the chance: beside a weight of 3, a weight of 1 doubled
    // to 2 goes from 1 in 4 to 2 in 5.
    const float luck =
        isAffectedByBitAbility ? BitManager::Instance()->GetBoosterMultiplier(BitBoosterType::RouletteChance) : 1;
    return luck * AtPlayersProgress(startWeight, finishWeight, weightCurve);
}

float RouletteRewardInfo::RewardMultiplier() const {
    return AtPlayersProgress(startRewardMultiplier, finishRewardMultiplier, rewardCurve);
}

// Leaves the original as it was. CalculateWeight works from the start and finish weights and not
// from this field, so a running sum stored here does not disturb it.
RouletteRewardInfo RouletteRewardInfo::ChangeWeight(float newWeight) const {
    RouletteRewardInfo copy = *this;
    copy.weight = newWeight;
    return copy;
}

void RouletteSlotInfo::Describe(Fields<RouletteSlotInfo>& fields) {
    fields.Add("parentBone", &RouletteSlotInfo::parentBone);
    fields.Add("type", &RouletteSlotInfo::type);
}

void RouletteManager::Describe(Fields<RouletteManager>& fields) {
    fields.Add("commonRewards", &RouletteManager::commonRewards);
    fields.Add("fakeRewards", &RouletteManager::fakeRewards);
    fields.Add("fakeItemChance", &RouletteManager::fakeItemChance);
}

void RouletteManager::Validate(ContentCheck& check) const {
    check.Require(!commonRewards.empty(), "the wheel has no prizes");
    for (const RouletteRewardInfo& reward : commonRewards) {
        check.Require(reward.type != RouletteRewardType::Upgrade, "a real prize Upgrade can never be redeemed");
        if (IsCoins(reward.type))
            check.Require(reward.startRewardMultiplier > 0 && reward.finishRewardMultiplier > 0,
                          EnumName(reward.type) + " pays nothing");
    }
    // Adds up the lower end of each fake's range, the least that they weigh together while their
    // curves stay between 0 and 1 and luck does not lower them.
    float leastFakeWeight = 0;
    for (const RouletteRewardInfo& fake : fakeRewards) {
        leastFakeWeight += std::min(fake.startWeight, fake.finishWeight);
        // CoinsOf searches the real prizes only, so a fake of coins without a real twin would show
        // 0.
        check.Require(!IsCoins(fake.type) ||
                          ArrayExtention::FindBy(commonRewards, &RouletteRewardInfo::type, fake.type),
                      "the fake " + EnumName(fake.type) + " has no real prize to take its amount from");
    }
    // GenerateFakeReward draws from 1 up to the total, and a total below 1 would turn that range
    // around.
    check.Require(fakeItemChance == 0 || leastFakeWeight >= 1, "the fake prizes must weigh at least 1 together");
}

void RouletteManager::OnEnable() {
    // An upgrade may be the last one left, which changes what belongs in the table.
    Listen(UpgradeInfo::OnUpgrade, [this](Ref<UpgradeInfo>) { RecalculateWeights(); });
}

void RouletteManager::RecalculateWeights() {
    // Works on a copy, so the configured prizes stay complete for CoinsOf and for the next
    // rebuild.
    commonWeightsInfo = commonRewards;
    const auto isUpgrade = [](const RouletteRewardInfo& reward) { return reward.type == RouletteRewardType::Upgrade; };
    if (UpgradeManager::Instance()->IsAllUpgradesCompleted() && std::erase_if(*commonWeightsInfo, isUpgrade) > 0)
        CustomDebug::Log("All upgrades completed!");
}

// Weighed anew for each draw, so that a change of bat counts at once.
RouletteRewardInfo RouletteManager::GenerateCommonReward(RouletteRewardType) {
    // Before the first upgrade of a session no event has filled the table yet.
    if (!commonWeightsInfo)
        RecalculateWeights();
    const Table table = Accumulated(*commonWeightsInfo);
    // The random value scales to the total: with a total of 10, a value of 0.35 looks for 3.5.
    return RewardAt(table, TotalWeight(table) * GameRandom().Value(), "Wrong common reward generating!");
}

RouletteRewardInfo RouletteManager::GenerateFakeReward() {
    // The sums hold the progress and luck of the moment when they are made; later draws use them
    // again.
    if (!fakeWeightsInfo)
        fakeWeightsInfo = Accumulated(fakeRewards);
    return RewardAt(*fakeWeightsInfo, GameRandom().Range(1, TotalWeight(*fakeWeightsInfo)),
                    "Wrong fake reward generating!");
}

float RouletteManager::CoinsOf(RouletteRewardType type) {
    const RouletteRewardInfo* reward = ArrayExtention::FindBy(commonRewards, &RouletteRewardInfo::type, type);
    if (!reward)
        return 0;
    // try_emplace stores the multiplier only if the type has none yet, so an amount already shown
    // does not shift with the reward curve. RewardOf is still asked on each call.
    const float multiplier = rewardCoinsMultipliers.try_emplace(type, reward->RewardMultiplier()).first->second;
    return UpgradeManager::Instance()->RewardOf(multiplier);
}

// Cuts off the fraction. Types that are not coins give 0 without a search.
int RouletteManager::CoinsRewardByType(RouletteRewardType type) {
    return IsCoins(type) ? TruncateToInt(CoinsOf(type)) : 0;
}

// Anything but an upgrade goes through the coins, where a type that is not coins adds 0. An
// upgrade needs the info of the one to raise, and without it only an error is logged.
void RouletteManager::OpenReward(RouletteRewardType rewardType, Ref<UpgradeInfo> upgradeInfo) {
    if (rewardType != RouletteRewardType::Upgrade)
        StatsManager::CommonStats().AddCoins(static_cast<float>(CoinsRewardByType(rewardType)));
    else if (upgradeInfo)
        UpgradeManager::Instance()->IncFreeUpgrade(upgradeInfo->Type());
    else
        CustomDebug::LogError("Error upgrade opening reward!");
}
