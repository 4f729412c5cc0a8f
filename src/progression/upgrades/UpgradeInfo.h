#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "progression/upgrades/UpgradeType.h"

// One upgrade: its saved level, and its price and value at that level.
class UpgradeInfo : public engine::Component {
public:
    static void Describe(engine::Fields<UpgradeInfo>& fields);
    void Validate(engine::ContentCheck& check) const override;

    // After every change of level.
    static inline engine::Event<engine::Ref<UpgradeInfo>> OnUpgrade;

    UpgradeType Type() const { return type; }
    // 0 until it is first bought; from then on 1 to MaxLevel.
    int Level() const;
    void SetLevel(int level);
    virtual int MaxLevel() const;
    bool IsMaxLevel() const { return Level() >= MaxLevel(); }

    // Of the next level, in whole coins.
    float CurrentPrice() const;
    virtual float CurrentValue() const;
    virtual float MinValue() const { return startValue; }

    virtual void UpgradeLevel() { ChangeLevel(Level() + 1); }
    virtual void MaxUpgrade() { ChangeLevel(MaxLevel()); }
    virtual void UpgradeLevelDown() { ChangeLevel(Level() - 1); }
    virtual void MinUpgrade() { ChangeLevel(0); }

    // Keys of texts. The name may hold a number tag.
    const std::string& UpgradeName() const { return upgradeName; }
    const std::string& UpgradeDescription() const { return upgradeDescription; }
    const std::string& RouletteText() const { return rouletteText; }
    const std::string& SpriteName() const { return spriteName; }
    const std::string& ActiveSpriteName() const { return activeSpriteName; }
    const std::string& LockedSpriteName() const { return lockedSpriteName; }
    const std::string& RouletteSpriteName() const { return rouletteSpriteName; }

protected:
    void Awake() override;

private:
    void ChangeLevel(int level);
    bool HasMismatchedTables() const;
    float CalculateFloatValue(bool isUseCurve, const std::vector<float>& valuesSource, float start, float finish,
                              const engine::Curve& curve) const;

    UpgradeType type = UpgradeType::None;
    std::string upgradeName;
    std::string upgradeDescription;
    std::string spriteName;
    std::string activeSpriteName;
    std::string lockedSpriteName;
    int maxLevel = 100; // with a table of prices, its length counts instead
    bool isUseCurveForPrice = true;
    std::vector<float> prices;
    float startPrice = 100;
    float finishPrice = 10000;
    engine::Curve priceCurve; // a straight line when it has no keys
    bool isUseCurveForValues = true;
    std::vector<float> values;
    float startValue = 100;
    float finishValue = 10000;
    engine::Curve valueCurve;
    std::string rouletteText;
    std::string rouletteSpriteName;
};

class UpgradeBeatForce : public UpgradeInfo {};
class UpgradeMaxVelocity : public UpgradeInfo {};
// Its value multiplies the offline earnings.
class UpgradeMoneyMultiplier : public UpgradeInfo {};

// An upgrade that cannot be bought, and gains a level whenever one of some others does.
class UpgradeAutomaticInfo : public UpgradeInfo {
public:
    static void Describe(engine::Fields<UpgradeAutomaticInfo>& fields);

    void UpgradeLevel() override;
    virtual void ForceRecalculation() {}

protected:
    void OnEnable() override;

private:
    void UpgradeManager_OnUpgradeLeveledUp(UpgradeType leveledType);

    std::vector<UpgradeType> dependentUpgradesTypes;
};
