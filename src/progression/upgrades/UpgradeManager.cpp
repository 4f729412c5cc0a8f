/*
 * Makes live copies of the upgrade templates and derives from their levels the kick speed, the
 * obstacle multiplier, the chance of a correct sequence and the size of rewards. Every level
 * change arrives through UpgradeInfo::OnUpgrade; the handler passes it on, updates the saved
 * completion flag and drops the cached velocity factor when a velocity upgrade moved. Purchases
 * and match starts move a second saved value, the ideal angle helper, up and down between its two
 * bounds. Awake has to run before the queries, which look only at the live copies.
 */
#include "progression/upgrades/UpgradeManager.h"

#include "core/CustomDebug.h"
#include "core/utility/ArrayExtention.h"
#include "core/utility/CommonUtility.h"
#include "engine/assets/ContentCheck.h"
#include "engine/scene/SceneObject.h"
#include "level/LevelManager.h"
#include "platform/analytics/AnalyticsKeys.h"
#include "progression/bats/BitManager.h"
#include "progression/rewards/RouletteManager.h"
#include "progression/stats/StatsManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "screens/menu/GUIUpgradeControl.h"

using namespace engine;

namespace {

// Serves both the templates and the live copies. Empty entries are skipped and the first match
// wins.
Ref<UpgradeInfo> FindUpgrade(const std::vector<Ref<UpgradeInfo>>& upgrades, UpgradeType type) {
    const auto found =
        std::ranges::find_if(upgrades, [type](Ref<UpgradeInfo> upgrade) { return upgrade && upgrade->Type() == type; });
    return found == upgrades.end() ? nullptr : *found;
}

// The type's name is part of the key, as in free_upgrade_MaxVelocity, so renaming a type loses
// sight of its saved count.
std::string FreeUpgradesKey(UpgradeType type) {
    return "free_upgrade_" + EnumName(type);
}

int FreeUpgradesCount(UpgradeType type) {
    return Stored<int>(FreeUpgradesKey(type), ANY_COUNT)();
}

} // namespace

void UpgradeManager::Describe(Fields<UpgradeManager>& fields) {
    fields.Add("upgradeInfos", &UpgradeManager::upgradeInfos);
    fields.Add("menuUpgradesOrder", &UpgradeManager::menuUpgradesOrder);
    fields.Add("dependentVelocityMultiplierUpgrades", &UpgradeManager::dependentVelocityMultiplierUpgrades);
    fields.Add("velocityMultiplierCurve", &UpgradeManager::velocityMultiplierCurve);
    fields.Add("xVelocityMultiplier", &UpgradeManager::xVelocityMultiplier);
    fields.Add("yVelocityMultiplier", &UpgradeManager::yVelocityMultiplier);
    fields.Add("minKickVelocity", &UpgradeManager::minKickVelocity);
    fields.Add("maxKickVelocity", &UpgradeManager::maxKickVelocity);
    fields.Add("correctSequenceChanceCurve", &UpgradeManager::correctSequenceChanceCurve);
    fields.Add("initialIdealAngleHelper", &UpgradeManager::initialIdealAngleHelper);
    fields.Add("maxIdealAngleHelper", &UpgradeManager::maxIdealAngleHelper);
    fields.Add("maxGradesCount", &UpgradeManager::maxGradesCount);
    fields.Add("maxGamesWithFeatureCount", &UpgradeManager::maxGamesWithFeatureCount);
}

void UpgradeManager::Validate(ContentCheck& check) const {
    // Looks among the templates, because the live copies exist only after Awake.
    for (const auto* types : {&menuUpgradesOrder, &dependentVelocityMultiplierUpgrades})
        for (const UpgradeType type : *types)
            check.Require(static_cast<bool>(FindUpgrade(upgradeInfos, type)), "there is no upgrade " + EnumName(type));
    check.Require(IsInMenu(TutorialUpgradeType()), "the upgrade that the tutorial asks for is not in the menu");
    check.Require(minKickVelocity > 0 && maxKickVelocity >= minKickVelocity, "the kick needs a speed that grows");
    // Both counts are divisors in the two handlers at the end.
    check.Require(maxGradesCount > 0 && maxGamesWithFeatureCount > 0, "the ideal angle helper needs its two counts");
    check.Require(initialIdealAngleHelper <= maxIdealAngleHelper,
                  "the ideal angle helper needs a top no lower than its start");
}

void UpgradeManager::Awake() {
    SingletonComponent::Awake();
    // GetUpgradeInfo searches the copies made so far, so a second template of the same type is
    // passed over. The order of the templates becomes the order in which CanBuyVelocityUpgrade
    // looks.
    for (const Ref<UpgradeInfo>& upgrade : upgradeInfos)
        if (upgrade && !GetUpgradeInfo(upgrade->Type()))
            upgrades.push_back(Instantiate(upgrade, GetTransform()));
}

void UpgradeManager::OnEnable() {
    Listen(UpgradeInfo::OnUpgrade, &UpgradeManager::UpgradeInfo_OnUpgrade);
    Listen(GUIUpgradeControl::OnUpgradeBought, &UpgradeManager::GUIUpgradeControl_OnUpgradeBought);
    Listen(LevelManager::OnLevelStateChanged, &UpgradeManager::LevelManager_OnLevelStateChanged);
}

Ref<UpgradeInfo> UpgradeManager::GetUpgradeInfo(UpgradeType type) const {
    return FindUpgrade(upgrades, type);
}

bool UpgradeManager::IsInMenu(UpgradeType type) const {
    return ArrayExtention::ArrayContains(menuUpgradesOrder, type);
}

bool UpgradeManager::IsVelocityUpgrade(UpgradeType type) const {
    return ArrayExtention::ArrayContains(dependentVelocityMultiplierUpgrades, type);
}

// Divides by the length of the menu's list, so that list should name each type once. Menu prices
// of 100, 250 and 400 average 250; an empty menu gives 0. A lambda passed as the measure cannot
// capture, since it must turn into a plain function pointer.
float UpgradeManager::MenuAverage(float (*measure)(const UpgradeInfo&)) const {
    float sum = 0;
    for (const Ref<UpgradeInfo>& upgrade : upgrades)
        if (IsInMenu(upgrade->Type()))
            sum += measure(*upgrade);
    return menuUpgradesOrder.empty() ? 0 : sum / static_cast<float>(menuUpgradesOrder.size());
}

float UpgradeManager::AverageUpgradesPrice() const {
    return MenuAverage([](const UpgradeInfo& upgrade) { return upgrade.CurrentPrice(); });
}

float UpgradeManager::AverageUpgradesLevel() const {
    return MenuAverage([](const UpgradeInfo& upgrade) { return static_cast<float>(upgrade.Level()); });
}

// The average times the count gives back the sum: 750 for prices of 100, 250 and 400.
float UpgradeManager::OfflineEarningUpgradesPrice() const {
    return AverageUpgradesPrice() * static_cast<float>(menuUpgradesOrder.size());
}

// An average of 250 with a multiplier of 1.5 gives 375, which becomes 400. The prices already hold
// BonusManager's multiplier, so rewards move with it.
float UpgradeManager::RewardOf(float multiplier) const {
    return CommonUtility::RoundToValue(multiplier * AverageUpgradesPrice(), 100.f);
}

float UpgradeManager::VelocityMultiplierFactor() const {
    // Kept until UpgradeInfo_OnUpgrade resets it. Levels are pooled before dividing: 30 of 100 and
    // 50 of 100 make 80 of 200, so the curve is read at 0.4. An upgrade with more levels therefore
    // weighs more.
    if (!velocityMultiplierFactor) {
        float levels = 0;
        float maxLevels = 0;
        for (const Ref<UpgradeInfo>& upgrade : upgrades) {
            if (!IsVelocityUpgrade(upgrade->Type()))
                continue;
            levels += static_cast<float>(upgrade->Level());
            maxLevels += static_cast<float>(upgrade->MaxLevel());
        }
        velocityMultiplierFactor = velocityMultiplierCurve.Evaluate(InverseLerp(0, maxLevels, levels));
    }
    return *velocityMultiplierFactor;
}

float UpgradeManager::KickVelocity() const {
    // Unclamped, so a curve that rises above 1 carries the speed past maxKickVelocity. From 10 to
    // 30, a factor of 0.4 gives 18.
    return LerpUnclamped(minKickVelocity, maxKickVelocity, VelocityMultiplierFactor());
}

Vector2 UpgradeManager::ObstaclesVeloctyMultiplier() const {
    return LerpUnclamped(Vector2::One(), {xVelocityMultiplier, yVelocityMultiplier}, VelocityMultiplierFactor());
}

float UpgradeManager::CorrectSequenceChance() const {
    if (TutorialManager::Instance()->IsHitTutorialActive())
        return 1;
    // The product is not capped at 1; IsCorrectSequenceHit only compares it with a draw.
    return correctSequenceChanceCurve.Evaluate(VelocityMultiplierFactor()) *
           BitManager::Instance()->GetBoosterMultiplier(BitBoosterType::IdealQueue);
}

bool UpgradeManager::IsCorrectSequenceHit() const {
    return GameRandom().Value() < CorrectSequenceChance();
}

// The saved flag answers first, so the result stays true even if some top level is later raised.
// Otherwise all live upgrades count, including those outside the menu.
bool UpgradeManager::IsAllUpgradesMaxLevel() const {
    return IsAllUpgradesCompleted() ||
           std::ranges::all_of(upgrades, [](Ref<UpgradeInfo> upgrade) { return upgrade->IsMaxLevel(); });
}

void UpgradeManager::SetIsAllUpgradesCompleted(bool isCompleted) {
    // A false is ignored and a repeated true stops here, so the roulette is recalculated only when
    // the flag first turns true.
    if (!isCompleted || IsAllUpgradesCompleted())
        return;
    isAllUpgradesCompleted.Set(true);
    RouletteManager::Instance()->RecalculateWeights();
}

bool UpgradeManager::CanBuyVelocityUpgrade(UpgradeType& type) const {
    const auto found = std::ranges::find_if(upgrades, [this](Ref<UpgradeInfo> upgrade) {
        // The price must be below the balance: with 500 coins, 499 passes and 500 does not.
        return IsVelocityUpgrade(upgrade->Type()) && !upgrade->IsMaxLevel() &&
               upgrade->CurrentPrice() < StatsManager::CommonStats().Coins();
    });
    // Written on failure too, so the caller's old value never survives.
    type = found == upgrades.end() ? UpgradeType::None : (*found)->Type();
    return type != UpgradeType::None;
}

std::vector<Ref<UpgradeInfo>> UpgradeManager::UnfinishedMenuUpgrades() const {
    // Works on a copy of the list, so erasing leaves the live upgrades alone.
    std::vector<Ref<UpgradeInfo>> unfinished = upgrades;
    std::erase_if(unfinished,
                  [this](Ref<UpgradeInfo> upgrade) { return !IsInMenu(upgrade->Type()) || upgrade->IsMaxLevel(); });
    return unfinished;
}

Ref<UpgradeInfo> UpgradeManager::GetRandomUpgradeReward() const {
    return ArrayExtention::RandomObject(UnfinishedMenuUpgrades());
}

std::optional<FreeUpgradesInfo> UpgradeManager::GetFreeUpgradeInfo(UpgradeType type) const {
    // A menu type with no free levels still gets an answer, with a count of 0; only a type outside
    // the menu gives nullopt.
    if (IsInMenu(type))
        return FreeUpgradesInfo{type, FreeUpgradesCount(type)};
    CustomDebug::LogErrorFormat("Can't find free item with type: {0}!", {EnumName(type)});
    return std::nullopt;
}

void UpgradeManager::IncFreeUpgrade(UpgradeType type) {
    // The lookup serves as a gate: a type outside the menu is logged there and nothing is saved.
    if (GetFreeUpgradeInfo(type))
        Stored<int>(FreeUpgradesKey(type), ANY_COUNT, 0, Saved::AtOnce).Add(1);
}

void UpgradeManager::UpgradeInfo_OnUpgrade(Ref<UpgradeInfo> upgrade) {
    using namespace AnalyticsKeys;
    const UpgradeType type = upgrade->Type();
    // Raised before the completion check, so automatic upgrades that answer it have already risen
    // when the levels are compared. Their rise enters this handler again, nested in this call.
    OnUpgradeLeveledUp.Raise(type);
    SetIsAllUpgradesCompleted(IsAllUpgradesMaxLevel());
    // The level sent is one below the new one, so a first purchase reports 0.
    if (IsInMenu(type))
        AnalyticsStatistics::SendGameEvent(UPGRADE_CONTENT,
                                           {{Params::CONTENT_TYPE, EnumName(type)},
                                            {Params::MINUTES_IN_GAME, StatsManager::CommonStats().TotalGameMinutes()},
                                            {Param::UPGRADE_TYPE, upgrade->Level() - 1}});
    // Only velocity levels enter the factor, so other upgrades leave the cache as it is.
    if (IsVelocityUpgrade(type))
        velocityMultiplierFactor.reset();
}

// Even the first purchase is still felt after the next match has begun.
void UpgradeManager::GUIUpgradeControl_OnUpgradeBought(UpgradeType) {
    const float range = maxIdealAngleHelper - initialIdealAngleHelper;
    const float step = range / maxGradesCount;
    // One step plus one match's decay above the start. With 5, 10, 6 and 2 the step is about 0.83
    // and the decay 2.5, so the first purchase lifts 5 to about 8.33, and the next match leaves
    // about 5.83. The two shares, here 1/6 and 1/2, must not add up to more than 1, or this floor
    // passes the top.
    const float least = initialIdealAngleHelper + step + range / maxGamesWithFeatureCount;
    SetCurrentIdealAngleHelper(Clamp(CurrentIdealAngleHelper() + step, least, maxIdealAngleHelper));
}

void UpgradeManager::LevelManager_OnLevelStateChanged(LevelState, LevelState current) {
    if (current != LevelState::StartPlaying)
        return;
    // With the same numbers a full 10 falls to 7.5 and then to 5, where it stays.
    const float decay = (maxIdealAngleHelper - initialIdealAngleHelper) / maxGamesWithFeatureCount;
    SetCurrentIdealAngleHelper(Clamp(CurrentIdealAngleHelper() - decay, initialIdealAngleHelper, maxIdealAngleHelper));
}
