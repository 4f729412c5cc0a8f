#pragma once

#include "core/singletons/SingletonComponent.h"
#include "engine/math/Curve.h"

class UpgradeInfo;

ENGINE_ENUM(RouletteRewardType, None = 0, CoinsSmall = 1, CoinsMedium = 2, CoinsLarge = 3, Upgrade = 4,
            CoinsJackpot = 5, Emoji = 6, Penguin = 7);
ENGINE_ENUM(RouletteSlotType, Common = 0, Nearby = 1, Winner = 2, FakeItem = 3);

// One prize of a table. Its weight and its coins each go from a start to a finish as the upgrades rise.
struct RouletteRewardInfo {
    static void Describe(engine::Fields<RouletteRewardInfo>& fields);

    float CalculateWeight() const;
    // Of the average upgrade price.
    float RewardMultiplier() const;
    float Weight() const { return weight; }
    RouletteRewardInfo ChangeWeight(float newWeight) const;

    RouletteRewardType type = RouletteRewardType::None;
    float startWeight = 0;
    float finishWeight = 0;
    engine::Curve weightCurve = engine::Curve::Linear();
    float startRewardMultiplier = 0;
    float finishRewardMultiplier = 0;
    engine::Curve rewardCurve = engine::Curve::Linear();
    bool isAffectedByBitAbility = false;
    std::string spriteName;
    float weight = 0; // in a built table: the sum of the weights up to and including this one
};

// A place on the wheel.
struct RouletteSlotInfo {
    static void Describe(engine::Fields<RouletteSlotInfo>& fields);

    void ChangeType(RouletteSlotType newType) { type = newType; }

    engine::Ref<engine::Transform> parentBone;
    RouletteSlotType type = RouletteSlotType::Common;
};

// Fills the slots of the wheel that a chest opens, and pays the one that wins.
class RouletteManager : public SingletonComponent<RouletteManager> {
public:
    static void Describe(engine::Fields<RouletteManager>& fields);
    void Validate(engine::ContentCheck& check) const override;

    // The draw does not depend on the slot before.
    RouletteRewardInfo GenerateCommonReward(RouletteRewardType prevType = RouletteRewardType::None);
    // A prize that is shown but never won.
    RouletteRewardInfo GenerateFakeReward();
    float FakeItemChance() const { return fakeItemChance; }
    void RecalculateWeights();

    // 0 for a prize that is not coins.
    int CoinsRewardByType(RouletteRewardType type);
    float RewardCoinsSmall() { return CoinsOf(RouletteRewardType::CoinsSmall); }
    float RewardCoinsMedium() { return CoinsOf(RouletteRewardType::CoinsMedium); }
    float RewardCoinsLarge() { return CoinsOf(RouletteRewardType::CoinsLarge); }
    float RewardJackpoint() { return CoinsOf(RouletteRewardType::CoinsJackpot); }

    // Takes the winning slot's prize, and its upgrade if the prize is one.
    void OpenReward(RouletteRewardType rewardType, engine::Ref<UpgradeInfo> upgradeInfo = {});

protected:
    void OnEnable() override;

private:
    float CoinsOf(RouletteRewardType type);

    std::vector<RouletteRewardInfo> commonRewards;
    std::vector<RouletteRewardInfo> fakeRewards;
    float fakeItemChance = 0;

    std::optional<std::vector<RouletteRewardInfo>> commonWeightsInfo;
    std::optional<std::vector<RouletteRewardInfo>> fakeWeightsInfo; // kept for the run, like the multipliers
    std::map<RouletteRewardType, float> rewardCoinsMultipliers;
};
