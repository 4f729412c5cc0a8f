/*
 * Keeps the state, progress, best progress and reward of a mission in saved values, which the
 * getters read and the setters write directly, so the object holds no copy that could go stale.
 * MarkActive opens a mission and fixes its reward, SetRawProgress turns an amount into a share of
 * the goal, SetProgress saves the share and moves the mission to Reached at 1, and Claim pays.
 * Each change of state goes out through OnMissionStateChanged, which MissionsManager listens to.
 */
#include "progression/missions/MissionBase.h"

#include "core/Constants.h"
#include "core/CustomDebug.h"
#include "core/text/LocalisationManager.h"
#include "core/text/NumberText.h"
#include "engine/assets/ContentCheck.h"
#include "engine/sprites/SpriteAtlas.h"
#include "platform/analytics/AnalyticsKeys.h"
#include "progression/missions/MissionsManager.h"
#include "progression/stats/StatsManager.h"
#include "progression/upgrades/UpgradeManager.h"

#include <cmath>

using namespace engine;

namespace {

// The name of the mission type is appended to each key, so two missions of one type would share
// all their saved values.
constexpr const char* STATE_KEY = "mission_progress_state_";
constexpr const char* PROGRESS_KEY = "mission_progress_value_";
constexpr const char* MAX_PROGRESS_KEY = "mission_progress_max_value_";
constexpr const char* REWARD_KEY = "mission_reward_value_";

// How far a mission has come, and the most it has ever come: a share from 0 to 1.
constexpr Range<float> SHARE{0, 1};
// The prize, in coins, or -1 before it is set.
constexpr Range<float> PRIZE{-1, ANY_AMOUNT.highest};

// Drops the fraction, so a count shows only what has been fully reached: 2.7 reads as 2.
std::string WholeText(float value) {
    return std::to_string(TruncateToInt(value));
}

} // namespace

void MissionBase::Describe(Fields<MissionBase>& fields) {
    fields.Add("missionType", &MissionBase::missionType);
    fields.Add("missionRewardType", &MissionBase::missionRewardType);
    fields.Add("isOneMatchMission", &MissionBase::isOneMatchMission);
    fields.Add("spriteCollectionData", &MissionBase::spriteCollectionData);
    fields.Add("missionLockedSpriteName", &MissionBase::missionLockedSpriteName);
    fields.Add("missionUnlockedSpriteName", &MissionBase::missionUnlockedSpriteName);
    fields.Add("missionNotificationSpriteName", &MissionBase::missionNotificationSpriteName);
    fields.Add("missionDescriptionKey", &MissionBase::missionDescriptionKey).Names("text");
    fields.Add("missionDifficultyType", &MissionBase::missionDifficultyType);
    fields.Add("neededValue", &MissionBase::neededValue);
}

// NeededValue is virtual, so a counting mission is checked with the goal that it works out. The -1
// that stands for no goal fails here too.
void MissionBase::Validate(ContentCheck& check) const {
    check.Require(missionRewardType == MissionRewardType::Coin, "only a mission that pays coins pays anything");
    check.Require(NeededValue() > 0, "a mission without a goal can never be reached");
    if (spriteCollectionData)
        for (const std::string& icon :
             {missionLockedSpriteName, missionUnlockedSpriteName, missionNotificationSpriteName})
            check.Require(spriteCollectionData->IndexOf(icon) >= 0, "the atlas has no sprite \"" + icon + "\"");
}

std::string MissionBase::MissionDescription() const {
    constexpr std::string_view TAG = Constants::LocalizationTags::NUMBER;
    std::string text = LocalisationManager::LocalizedStringOrSource(missionDescriptionKey);
    // Each pass replaces one tag and searches again from the start. The loop ends because the
    // number put in contains no tag.
    for (std::size_t at = text.find(TAG); at != std::string::npos; at = text.find(TAG))
        text.replace(at, TAG.size(), WholeText(NeededValue()));
    return text;
}

std::string MissionBase::CurrentProgressText() const {
    return NumberText::General(Progress(), 7);
}

MissionProgressType MissionBase::MissionProgressState() const {
    return Stored(Key(STATE_KEY), MissionProgressType::Inactive)();
}

void MissionBase::SetMissionProgressState(MissionProgressType state) {
    if (state == MissionProgressState())
        return;
    // Saved before the event is raised, so that a listener that asks for the state gets the new
    // one. Setting the state it already has raises nothing.
    Stored<MissionProgressType>(Key(STATE_KEY)).Set(state);
    OnMissionStateChanged.Raise(this, state);
}

float MissionBase::Progress() const {
    return Stored<float>(Key(PROGRESS_KEY), SHARE)();
}

void MissionBase::SetProgress(float value) {
    // Once a mission is Reached or Claimed its progress is frozen, which also keeps the completion
    // event below from being sent again before the next MarkActive.
    if (value == Progress() || MissionProgressState() != MissionProgressType::InProgress)
        return;
    // A raw amount may overshoot the goal: 5 of 4 arrives as 1.25 and is saved as 1, so the exact
    // comparison with 1 below still finds it.
    const float progress = Clamp01(value);
    Stored<float>(Key(PROGRESS_KEY), SHARE).Set(progress);
    // The best only rises here. A mission that falls from 0.5 back to 0 at the start of a match
    // keeps 0.5 as its best.
    if (progress > MaxProgress())
        SetMaxProgress(progress);
    if (progress == 1) {
        SetMissionProgressState(MissionProgressType::Reached);
        AnalyticsStatistics::SendGameEvent(AnalyticsKeys::MISSION_COMPLETED);
    }
}

float MissionBase::MaxProgress() const {
    return Stored<float>(Key(MAX_PROGRESS_KEY), SHARE)();
}

void MissionBase::SetMaxProgress(float value) {
    Stored<float>(Key(MAX_PROGRESS_KEY), SHARE).Set(value);
}

float MissionBase::RewardValue() const {
    const float stored = Stored<float>(Key(REWARD_KEY), PRIZE, NOT_SET)();
    // A negative value means that no reward was fixed yet, so the present one is worked out
    // instead. A stored 0 counts as a real reward.
    return stored >= 0 ? stored : CheckRewardValue();
}

void MissionBase::SetRewardValue(float coins) {
    Stored<float>(Key(REWARD_KEY), PRIZE, NOT_SET).Set(coins);
}

float MissionBase::CheckRewardValue() const {
    if (missionRewardType != MissionRewardType::Coin) {
        CustomDebug::LogWarning("Bad mission reward type...");
        return 0;
    }
    // The difficulty picks the multiplier, and the upgrade manager turns it into coins, so the
    // result can change as upgrades do. That is why MarkActive stores it.
    const Ref<MissionGenerator> generator = MissionsManager::Instance()->GetMissionGenerator();
    return UpgradeManager::Instance()->RewardOf(generator->GetCoinRewardMultiplierByDifficulty(missionDifficultyType));
}

void MissionBase::MarkActive() {
    // The state must come first: SetProgress ignores calls unless the mission is in progress, and
    // the share saved from an earlier day would survive.
    SetMissionProgressState(MissionProgressType::InProgress);
    SetRewardValue(CheckRewardValue());
    SetProgress(0);
    // SetProgress never lowers the best, so it has to be cleared separately.
    SetMaxProgress(0);
}

void MissionBase::MarkInactive() {
    // Here progress is cleared before the state changes, for the same reason that MarkActive does
    // it after. A mission already Reached or Claimed keeps its old share until it is made active
    // again.
    SetProgress(0);
    SetMaxProgress(0);
    SetMissionProgressState(MissionProgressType::Inactive);
}

void MissionBase::Claim() {
    if (MissionProgressState() == MissionProgressType::Claimed)
        return;
    // The coins are added before the state becomes Claimed, so listeners to that change are told
    // only after the payment.
    if (missionRewardType == MissionRewardType::Coin)
        StatsManager::CommonStats().AddCoins(RewardValue());
    else
        CustomDebug::LogWarning("Undefined reward type");
    SetMissionProgressState(MissionProgressType::Claimed);
    AnalyticsStatistics::SendGameEvent(AnalyticsKeys::MISSION_CLAIMED);
}

void MissionQuantitative::Describe(Fields<MissionQuantitative>& fields) {
    fields.Base<MissionBase>();
    fields.Add("neededValueType", &MissionQuantitative::neededValueType);
    fields.Add("neededFixedValue", &MissionQuantitative::neededFixedValue);
}

// The goal is looked for in order: the value set on the base, then the fixed value, then the one
// built in for BreakRecord, which is reached by a single record. If none applies the result is -1,
// which Validate rejects.
float MissionQuantitative::NeededValue() const {
    if (MissionBase::NeededValue() != NOT_SET)
        return MissionBase::NeededValue();
    if (neededValueType == MissionValueType::FixedValue)
        return neededFixedValue;
    if (GetMissionType() == MissionType::BreakRecord)
        return 1;
    if (GetMissionType() == MissionType::None || GetMissionType() > MissionType::PlayTimesWithStick)
        CustomDebug::LogWarningFormat("Missing needed value logic calculating for type: {0}",
                                      {EnumName(GetMissionType())});
    return NOT_SET;
}

// Progress is saved as a fraction, which seldom gives back exactly the whole number that it was made from.
float MissionQuantitative::ToCount(float fraction) const {
    const float count = fraction * NeededValue();
    // A product such as 2.9999998 becomes 3, while 2.5 stays as it is. Without this WholeText
    // would show 2, and AddRawProgress would build the next count on a value slightly off.
    return Approximately(count, std::round(count)) ? std::round(count) : count;
}

std::string MissionQuantitative::CurrentProgressText() const {
    // Shows the best rather than the present share, so a mission that starts over with every match
    // does not seem to lose ground. With a goal of 10 and a best of 0.7 it reads "7/10".
    return WholeText(ToCount(MaxProgress())) + "/" + WholeText(NeededValue());
}

void MissionCountGamesWithBit::Describe(Fields<MissionCountGamesWithBit>& fields) {
    fields.Base<MissionQuantitative>();
    fields.Add("neededType", &MissionCountGamesWithBit::neededType);
}
