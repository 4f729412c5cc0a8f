#pragma once

#include "core/singletons/SingletonComponent.h"
#include "progression/stats/Stored.h"
#include "progression/upgrades/UpgradeInfo.h"

enum class LevelState : int;

// How many levels of an upgrade have been won and not yet taken.
struct FreeUpgradesInfo {
    UpgradeType type = UpgradeType::None;
    int upgradesCount = 0;
};

// Owns the upgrades, and turns their levels into speeds, chances and the yardstick of all coin rewards.
class UpgradeManager : public SingletonComponent<UpgradeManager> {
public:
    static constexpr float UPGRADES_MAX_LEVEL = 100;

    static void Describe(engine::Fields<UpgradeManager>& fields);
    void Validate(engine::ContentCheck& check) const override;

    static inline engine::Event<UpgradeType> OnUpgradeLeveledUp;

    // None for a type that there is no upgrade of.
    engine::Ref<UpgradeInfo> GetUpgradeInfo(UpgradeType type) const;
    const std::vector<UpgradeType>& MenuUpgradesOrder() const { return menuUpgradesOrder; }
    static UpgradeType TutorialUpgradeType() { return UpgradeType::MaxVelocity; }

    // Over the upgrades of the menu.
    float AverageUpgradesPrice() const;
    float AverageUpgradesLevel() const;
    float OfflineEarningUpgradesPrice() const;
    // So many times the average price, rounded up to hundreds.
    float RewardOf(float multiplier) const;

    // From 0 to 1: how far the velocity upgrades have come. The next three follow it.
    float VelocityMultiplierFactor() const;
    float KickVelocity() const;
    engine::Vector2 ObstaclesVeloctyMultiplier() const;
    float CorrectSequenceChance() const;
    // The two ends of the upgrades, which can be read on a template.
    float MinKickVelocity() const { return minKickVelocity; }
    float MaxKickVelocity() const { return maxKickVelocity; }
    engine::Vector2 MaxObstaclesVelocityMultiplier() const { return {xVelocityMultiplier, yVelocityMultiplier}; }
    // A fresh draw each time.
    bool IsCorrectSequenceHit() const;

    // Degrees of the ideal-kick window: wider after a purchase, and narrowing again with each match.
    float CurrentIdealAngleHelper() const { return IdealAngleHelper()(); }
    void SetCurrentIdealAngleHelper(float degrees) { IdealAngleHelper().Set(degrees); }

    bool IsAllUpgradesCompleted() const { return isAllUpgradesCompleted(); }
    // Once true it stays so.
    void SetIsAllUpgradesCompleted(bool isCompleted);
    bool IsAllUpgradesMaxLevel() const;

    // Finds the first velocity upgrade that can still rise and costs less than the balance.
    bool CanBuyVelocityUpgrade(UpgradeType& type) const;
    // The menu's upgrades that are below their top level, and one of them at random, or none.
    std::vector<engine::Ref<UpgradeInfo>> UnfinishedMenuUpgrades() const;
    engine::Ref<UpgradeInfo> GetRandomUpgradeReward() const;

    // Free levels are counted, but no card offers them.
    void IncFreeUpgrade(UpgradeType type);
    std::optional<FreeUpgradesInfo> GetFreeUpgradeInfo(UpgradeType type) const;
    static bool IsAvailableFreeUpgrade(UpgradeType) { return false; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool IsInMenu(UpgradeType type) const;
    bool IsVelocityUpgrade(UpgradeType type) const;
    float MenuAverage(float (*measure)(const UpgradeInfo&)) const;
    // Degrees, within the bounds that the scene sets: a save can hold no wider window than a purchase makes.
    Stored<float> IdealAngleHelper() const {
        return {
            "current_ideal_angle_help_value", {initialIdealAngleHelper, maxIdealAngleHelper}, initialIdealAngleHelper};
    }

    void UpgradeInfo_OnUpgrade(engine::Ref<UpgradeInfo> upgrade);
    void GUIUpgradeControl_OnUpgradeBought(UpgradeType type);
    void LevelManager_OnLevelStateChanged(LevelState previous, LevelState current);

    std::vector<engine::Ref<UpgradeInfo>> upgradeInfos; // templates
    std::vector<UpgradeType> menuUpgradesOrder;
    std::vector<UpgradeType> dependentVelocityMultiplierUpgrades;
    engine::Curve velocityMultiplierCurve = engine::Curve::Linear();
    float xVelocityMultiplier = 1;
    float yVelocityMultiplier = 1;
    float minKickVelocity = 0;
    float maxKickVelocity = 0;
    engine::Curve correctSequenceChanceCurve = engine::Curve::Constant(1);
    float initialIdealAngleHelper = 5;
    float maxIdealAngleHelper = 10;
    float maxGradesCount = 6;           // purchases from the one to the other
    float maxGamesWithFeatureCount = 2; // matches on the way back

    Stored<bool> isAllUpgradesCompleted{"all_upgrades_sompleted"};
    std::vector<engine::Ref<UpgradeInfo>> upgrades; // the live copies, one of each type
    mutable std::optional<float> velocityMultiplierFactor;
};
