/*
 * Keeps an upgrade's level in CustomPlayerPrefs and works out its price and value from that level,
 * by a curve or a table. Nothing is cached here: each question reads the saved level again and
 * bounds it by MaxLevel. A change made through ChangeLevel raises OnUpgrade, which UpgradeManager
 * passes on as OnUpgradeLeveledUp. Automatic upgrades listen for that and raise their own level by
 * the same road.
 */
#include "progression/upgrades/UpgradeInfo.h"

#include "core/CustomDebug.h"
#include "core/utility/ArrayExtention.h"
#include "engine/assets/ContentCheck.h"
#include "progression/rewards/BonusManager.h"
#include "progression/upgrades/UpgradeManager.h"

#include <cmath>

using namespace engine;

void UpgradeInfo::Describe(Fields<UpgradeInfo>& fields) {
    fields.Add("type", &UpgradeInfo::type);
    fields.Add("upgradeName", &UpgradeInfo::upgradeName).Names("text");
    fields.Add("upgradeDescription", &UpgradeInfo::upgradeDescription).Names("text");
    fields.Add("spriteName", &UpgradeInfo::spriteName);
    fields.Add("activeSpriteName", &UpgradeInfo::activeSpriteName);
    fields.Add("lockedSpriteName", &UpgradeInfo::lockedSpriteName);
    fields.Add("maxLevel", &UpgradeInfo::maxLevel);
    fields.Add("isUseCurveForPrice", &UpgradeInfo::isUseCurveForPrice);
    fields.Add("prices", &UpgradeInfo::prices);
    fields.Add("startPrice", &UpgradeInfo::startPrice);
    fields.Add("finishPrice", &UpgradeInfo::finishPrice);
    fields.Add("priceCurve", &UpgradeInfo::priceCurve);
    fields.Add("isUseCurveForValues", &UpgradeInfo::isUseCurveForValues);
    fields.Add("values", &UpgradeInfo::values);
    fields.Add("startValue", &UpgradeInfo::startValue);
    fields.Add("finishValue", &UpgradeInfo::finishValue);
    fields.Add("valueCurve", &UpgradeInfo::valueCurve);
    fields.Add("rouletteText", &UpgradeInfo::rouletteText).Names("text");
    fields.Add("rouletteSpriteName", &UpgradeInfo::rouletteSpriteName);
}

void UpgradeInfo::Validate(ContentCheck& check) const {
    check.Require(type != UpgradeType::None, "an upgrade needs a type");
    // A table of prices sets the number of levels by its length, so an empty one is caught here
    // too.
    check.Require(MaxLevel() > 0, "an upgrade needs levels");
    check.Require(isUseCurveForValues || !values.empty(), "the table of values is empty");
    check.Require(!HasMismatchedTables(), "the tables of prices and values differ in length");
}

// Only two tables can disagree, since a curve fits any number of levels.
bool UpgradeInfo::HasMismatchedTables() const {
    return !isUseCurveForPrice && !isUseCurveForValues && prices.size() != values.size();
}

void UpgradeInfo::Awake() {
    if (HasMismatchedTables())
        CustomDebug::LogWarning("Values count should be equal to prices count in upgrade " + EnumName(type));
}

int UpgradeInfo::MaxLevel() const {
    return isUseCurveForPrice ? maxLevel : static_cast<int>(prices.size());
}

// Bounded on reading too: a saved 120 with a MaxLevel of 100 reads as 100.
int UpgradeInfo::Level() const {
    return ClampInt(CustomPlayerPrefs::GetInt(EnumName(type)), 0, MaxLevel());
}

// Raises no event, so UpgradeManager's cached velocity factor does not follow; ChangeLevel is the
// way that tells it. The lowest level written is 1, so a step down from 1 stays at 1.
void UpgradeInfo::SetLevel(int level) {
    CustomPlayerPrefs::SetInt(EnumName(type), ClampInt(level, 1, MaxLevel()));
}

void UpgradeInfo::ChangeLevel(int level) {
    // Saved first, so that listeners already read the new level. The event comes even when the
    // bounds left the level as it was.
    SetLevel(level);
    OnUpgrade.Raise(this);
}

float UpgradeInfo::CurrentPrice() const {
    const float price = CalculateFloatValue(isUseCurveForPrice, prices, startPrice, finishPrice, priceCurve);
    // Rounded up after the multiplier: a price of 150 at 0.75 is 112.5 and becomes 113.
    return std::ceil(price * BonusManager::Instance()->UpgradePriceMultiplier());
}

float UpgradeInfo::CurrentValue() const {
    return CalculateFloatValue(isUseCurveForValues, values, startValue, finishValue, valueCurve);
}

float UpgradeInfo::CalculateFloatValue(bool isUseCurve, const std::vector<float>& valuesSource, float start,
                                       float finish, const Curve& curve) const {
    if (isUseCurve && MaxLevel() > 0) {
        // From 100 to 10000 without keys, level 50 of 100 gives a share of 0.5 and a result of
        // 5050.
        const float share = static_cast<float>(Level()) / static_cast<float>(MaxLevel());
        return Lerp(start, finish, curve.keys.empty() ? share : curve.Evaluate(share));
    }
    // The level is the index, so level 0 reads the first entry. A table of 3 prices has top level
    // 3 but last index 2, so the top level repeats the last entry.
    if (!isUseCurve && !valuesSource.empty())
        return valuesSource[ClampInt(Level(), 0, static_cast<int>(valuesSource.size()) - 1)];

    CustomDebug::LogWarning(isUseCurve ? "Max level for upgrade " + EnumName(type) + " should be >= 0!"
                                       : "Values array for upgrade " + EnumName(type) + " is empty!");
    return 0;
}

void UpgradeAutomaticInfo::Describe(Fields<UpgradeAutomaticInfo>& fields) {
    fields.Base<UpgradeInfo>();
    fields.Add("dependentUpgradesTypes", &UpgradeAutomaticInfo::dependentUpgradesTypes);
}

void UpgradeAutomaticInfo::OnEnable() {
    Listen(UpgradeManager::OnUpgradeLeveledUp, &UpgradeAutomaticInfo::UpgradeManager_OnUpgradeLeveledUp);
}

void UpgradeAutomaticInfo::UpgradeLevel() {
    CustomDebug::LogWarning("You can't upgrade " + EnumName(Type()) + " manually!");
}

void UpgradeAutomaticInfo::UpgradeManager_OnUpgradeLeveledUp(UpgradeType leveledType) {
    // Its own type is turned away because the rise below sends the same event back here, which
    // would never end. For that reason two automatic upgrades must not list each other.
    if (leveledType == Type() || !ArrayExtention::ArrayContains(dependentUpgradesTypes, leveledType))
        return;
    ForceRecalculation();
    // Calls the base by name, because the override in this class only warns.
    UpgradeInfo::UpgradeLevel();
}
