/*
 * Holds the current set of daily missions, and decides when it is loaded, replaced and paid for.
 * CurrentMissions fills the set on first use through CheckActiveMissions, which restores the saved
 * types or has GenerateNewMissions make new ones. Progress reported by the game is passed on to
 * the mission of that type if it is in the set, and changes of state come back through
 * MissionBase_OnMissionStateChanged to be raised as events of the manager. Update refreshes the
 * countdown and swaps a finished set on a new day.
 */
#include "progression/missions/MissionsManager.h"

#include "core/utility/ArrayExtention.h"
#include "engine/assets/ContentCheck.h"
#include "engine/time/Time.h"
#include "level/LevelManager.h"
#include "platform/analytics/AnalyticsKeys.h"
#include "platform/notifications/NotificationManager.h"
#include "progression/stats/StatsManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/upgrades/UpgradeManager.h"

#include <algorithm>

using namespace engine;

namespace {

Ref<MissionBase> FindMission(const MissionsManager::Missions& missions, MissionType type) {
    const auto found = std::ranges::find(missions, type, &MissionBase::GetMissionType);
    return found == missions.end() ? nullptr : *found;
}

} // namespace

void MissionsManager::Describe(Fields<MissionsManager>& fields) {
    fields.Add("allMissions", &MissionsManager::allMissions);
    fields.Add("minMatchesForDailyMissions", &MissionsManager::minMatchesForDailyMissions);
    fields.Add("missionsBonusRewardMultiplier", &MissionsManager::missionsBonusRewardMultiplier);
    fields.Add("missionNotificationDeltaMinutes", &MissionsManager::missionNotificationDeltaMinutes);
    fields.Add("missionGenerator", &MissionsManager::missionGenerator).Required();
}

void MissionsManager::Validate(ContentCheck& check) const {
    if (!missionGenerator)
        return;
    check.Require(missionGenerator->CanAlwaysGenerate(allMissions), "the catalogue cannot yield three new missions");
    check.Require(missionsBonusRewardMultiplier > 0, "the prize for a whole set pays nothing");
    for (const Ref<MissionBase>& mission : allMissions) {
        const MissionType type = mission->GetMissionType();
        const auto* settings = missionGenerator->FindSettings(mission->GetMissionDifficultyType());
        // The lookup returns the first mission of a type, so a second one of the same type does
        // not match itself and is reported.
        check.Require(GetMissionByType(type) == mission, EnumName(type) + " is listed twice");
        check.Require(settings && settings->weight >= 0 && settings->coinRewardMultiplier > 0,
                      "the difficulty of " + EnumName(type) + " needs a weight and a reward");
        check.Require(type != MissionType::PlayTimesWithStick || mission.As<MissionCountGamesWithBit>(),
                      "PlayTimesWithStick must be a MissionCountGamesWithBit");
    }
}

void MissionsManager::Awake() {
    SingletonComponent::Awake();
    // Listens to the whole catalogue, not just the current set, so a new set needs no new
    // subscriptions. It comes before CheckActiveMissions, which may already change states.
    for (const Ref<MissionBase>& mission : allMissions)
        Listen(mission->OnMissionStateChanged, &MissionsManager::MissionBase_OnMissionStateChanged);
    CheckActiveMissions();
}

void MissionsManager::Start() {
    NotificationManager::Instance()->UpdateNotification(LocalNotificationType::DailyMission);
}

void MissionsManager::OnEnable() {
    Listen(LevelManager::OnGameStart, &MissionsManager::LevelManager_OnGameStart);
}

bool MissionsManager::IsMissionsStarted() const {
    return TutorialManager::Instance()->IsHitTutorialFinished() &&
           StatsManager::GameStats().MatchesCount() >= minMatchesForDailyMissions;
}

int MissionsManager::MatchesBeforeMissions() const {
    // With a minimum of 3 and one match played, 2 remain; further matches keep it at 0. The
    // tutorial, which IsMissionsStarted also demands, is not counted here.
    return std::max(minMatchesForDailyMissions - StatsManager::GameStats().MatchesCount(), 0);
}

// Whatever the catalogue does not know is left out.
MissionsManager::Missions MissionsManager::StoredMissions() const {
    Missions missions;
    // A type that was saved twice is taken once, and the saved order is kept.
    for (const MissionType type : activeMissionTypes())
        if (const Ref<MissionBase> mission = GetMissionByType(type); mission && !FindMission(missions, type))
            missions.push_back(mission);
    return missions;
}

void MissionsManager::CheckActiveMissions() {
    // A set already in memory is left alone, so calling this on every access costs little. A day
    // that changes while the game runs is the business of UpdateTimer.
    if (!currentMissions.empty() || !IsMissionsStarted())
        return;
    // Loaded even when the day is over, because GenerateNewMissions must close these missions and
    // keep them out of the next set.
    currentMissions = StoredMissions();
    if (currentMissions.empty() || missionGenerator->IsFromLastMissionGenerationDayPassed())
        GenerateNewMissions();
}

void MissionsManager::GenerateNewMissions() {
    for (const Ref<MissionBase>& mission : currentMissions)
        mission->MarkInactive();
    // The old set is passed by reference and is replaced only after the call returns, so the
    // generator can compare against it throughout.
    currentMissions = missionGenerator->GenerateMissions(allMissions, currentMissions);

    std::vector<MissionType> types;
    for (const Ref<MissionBase>& mission : currentMissions) {
        types.push_back(mission->GetMissionType());
        mission->MarkActive();
    }
    activeMissionTypes.Set(types);
    // The prize for the whole set is fixed now, like the rewards of the single missions, so later
    // upgrades do not change it. Fractions of a coin are dropped.
    CurrentMainRewardValue.Set(TruncateToInt(UpgradeManager::Instance()->RewardOf(missionsBonusRewardMultiplier)));
    IsBonusRewardWasClaimed.Set(false);
    IsMainRewardEventSent.Set(false);
    // Last, because it saves: the disk never holds half of a new set.
    IsNewMissionsNotificationNeeded.Set(true);
    // Raised once everything is stored, so listeners find the new missions and the new prize in
    // place.
    OnMissionsGenerated.Raise();
}

const MissionsManager::Missions& MissionsManager::CurrentMissions() {
    // Reading the set may therefore create one and raise events. Before missions have started, the
    // result is empty.
    CheckActiveMissions();
    return currentMissions;
}

Ref<MissionBase> MissionsManager::GetActiveMission(MissionType missionType) {
    return FindMission(CurrentMissions(), missionType);
}

Ref<MissionBase> MissionsManager::GetMissionByType(MissionType missionType) const {
    return FindMission(allMissions, missionType);
}

int MissionsManager::MissionsCountWithProgress(MissionProgressType state) {
    return static_cast<int>(std::ranges::count(CurrentMissions(), state, &MissionBase::MissionProgressState));
}

void MissionsManager::SetMissionProgress(MissionType missionType, int progress) {
    // A type that is not in the current set is ignored, so the game can report progress without
    // asking first.
    if (const Ref<MissionBase> mission = GetActiveMission(missionType))
        mission->SetRawProgress(static_cast<float>(progress));
}

void MissionsManager::AddMissionProgress(MissionType missionType, float incrementProgress) {
    // Only counting missions can be added to. With a goal of 5 and a share of 0.4, an increment of
    // 1 turns the count of 2 into 3 and the share into 0.6.
    if (const Ref<MissionQuantitative> mission = GetActiveMission(missionType).As<MissionQuantitative>())
        mission->AddRawProgress(incrementProgress);
}

void MissionsManager::ClaimBonusReward() {
    if (IsBonusRewardWasClaimed())
        return;
    // Marked before the coins are added, so a call made while they are being paid already finds
    // the prize claimed.
    IsBonusRewardWasClaimed.Set(true);
    StatsManager::CommonStats().AddCoins(static_cast<float>(CurrentMainRewardValue()));
    AnalyticsStatistics::SendGameEvent(AnalyticsKeys::MAIN_MISSIONS_REWARD_CLAIMED);
}

DateTime MissionsManager::NextMissionNotificationTime() const {
    constexpr int MINUTES_IN_A_DAY = 24 * 60;
    // The offset counts from the next midnight: 600 means 10:00 tomorrow and -60 means 23:00
    // today. The remainder keeps it within a day, so 1500 acts as 60.
    return DateTime::Now().Date() +
           TimeSpan::FromMinutes(MINUTES_IN_A_DAY + missionNotificationDeltaMinutes % MINUTES_IN_A_DAY);
}

void MissionsManager::Update() {
    timerInterval += Time::DeltaTime();
    if (timerInterval < TIMER_MIN_INTERVAL)
        return;
    // The excess over the interval is dropped, so ticks may lie slightly further apart than the
    // interval.
    timerInterval = 0;
    UpdateTimer();
}

// During play a new day takes away no mission that the player could still be paid for.
void MissionsManager::UpdateTimer() {
    // All missions and the bonus must have been claimed. With two of three claimed the set stays
    // past midnight, and is replaced only when CheckActiveMissions next starts from an empty list,
    // as after a restart.
    if (missionGenerator->IsFromLastMissionGenerationDayPassed() && IsMissionsStarted() &&
        MissionsCountWithProgress(MissionProgressType::Claimed) == std::ssize(CurrentMissions()) &&
        IsBonusRewardWasClaimed())
        GenerateNewMissions();
    // The default date means that no set was ever made; the countdown then keeps its value instead
    // of showing a huge negative time.
    if (const DateTime next = missionGenerator->NextGenerationDate(); next != DateTime())
        timeForGenerationLeft = next - DateTime::Now();
    OnMissionTimerChanged.Raise();
}

void MissionsManager::LevelManager_OnGameStart() {
    // Only missions in progress really start over, because SetProgress ignores the others: one
    // reached in an earlier match stays reached. The best share is kept as well.
    for (const Ref<MissionBase>& mission : CurrentMissions())
        if (mission->IsOneMatchMission())
            mission->SetRawProgress(0);
}

void MissionsManager::MissionBase_OnMissionStateChanged(Ref<MissionBase> mission, MissionProgressType state) {
    if (state == MissionProgressType::Claimed)
        OnMissionClaimed.Raise(mission);
    else if (state == MissionProgressType::Reached &&
             LevelManager::Instance()->CurrentLevelState() == LevelState::LevelFinish)
        OnMissionReached.Raise(mission);
}
