#include "progression/stats/CommonStatistics.h"

#include "core/CustomDebug.h"
#include "core/audio/SoundManager.h"
#include "core/shell/GameManager.h"
#include "core/text/NumberText.h"
#include "core/utility/ArrayExtention.h"
#include "engine/host/Application.h"
#include "engine/net/Http.h"
#include "engine/net/UrlLoader.h"
#include "engine/time/Time.h"
#include "platform/analytics/AnalyticsKeys.h"
#include "platform/analytics/UserPropertyKeys.h"
#include "platform/services/Deployment.h"
#include "progression/missions/MissionsManager.h"
#include "progression/stats/StatsManager.h"

#include <cmath>

using namespace engine;

namespace {

constexpr const char* SERVER_TIME_PATH = "/v1/info/time?build=";
constexpr const char* TIME_FORMAT = "yyyy-MM-ddTHH:mm:ss.fffZ";
constexpr double USER_TIME_IN_MINUTES_OFFSET = 5; // how far ahead an honest clock may run

// How far a stored moment may lie after the latest clock that is believed before it is taken for the work of a fault.
// On the device's clock alone, a year: closer, a clock that was set back must still not pay a daily allowance again
// once it is set forward. Once another clock has answered, setting the device's back moves nothing, and a local time
// seems at most a day ahead after a journey across time zones.
constexpr double MOST_BELIEVED_CLOCK_ERROR_DAYS = 366;
constexpr double MOST_BELIEVED_LEAD_AFTER_AN_ANSWER_DAYS = 2;
constexpr double CENTURY_DAYS = 36525;

// No honest service answers a time before the year that this version was made in, nor a century after it. Nearer,
// an answer far from the device's clock may well be true, and then shows that clock wrong.
bool CouldBeTrue(DateTime utc) {
    const DateTime made = DateTime::FromCalendar(Application::VersionYear(), 1, 1, 0, 0, 0, DateTime::Kind::Utc);
    return made <= utc && utc <= made + TimeSpan::FromDays(CENTURY_DAYS);
}

void ReportProperty(const char* name, float value) {
    AnalyticsStatistics::SetUserProperty(name, NumberText::RoundTrip(value));
}

std::optional<DateTime> ReadServerTime(const UrlLoader& loader) {
    if (!loader.Error().empty())
        return std::nullopt;
    const std::string text = JsonConvert::TryDeserializeObject<std::string>(loader.Bytes()).value_or("");
    const std::optional<DateTime> time = DateTime::ParseIso(text);
    if (!time || time->Format(TIME_FORMAT) != text)
        return std::nullopt;
    // Believed, an answer of the year 9999 would hold back every daily allowance for good.
    if (!CouldBeTrue(*time)) {
        CustomDebug::LogWarning("The time service answered " + text + ", which no true clock shows.");
        return std::nullopt;
    }
    return time;
}

} // namespace

void KickControllerByUserGroupContainer::Describe(Fields<KickControllerByUserGroupContainer>& fields) {
    fields.Add("userGroup", &KickControllerByUserGroupContainer::userGroup);
    fields.Add("controlType", &KickControllerByUserGroupContainer::controlType);
}

void CommonStatistics::OnHolderAwake(Component&) {
    if (!FirstLaunchTime.HasValue())
        FirstLaunchTime.Set(DateTime::Now());
    if (!IsNeedSendRetentionEvents.HasValue())
        IsNeedSendRetentionEvents.Set(StatsManager::GameStats().MatchesCount() <= 0);
}

void CommonStatistics::OnHolderEnable() {
    GameManager::OnGameSuspend.Add({this, &CommonStatistics::GameManager_OnGameSuspend});
    GameManager::OnGameUnload.Add({this, &CommonStatistics::SaveTotalMinutes});
}

void CommonStatistics::OnHolderDisable() {
    GameManager::OnGameSuspend.Remove({this, &CommonStatistics::GameManager_OnGameSuspend});
    GameManager::OnGameUnload.Remove({this, &CommonStatistics::SaveTotalMinutes});
}

void CommonStatistics::OnHolderStart(Component& holder) {
    holder.StartRoutine(CheckServerTime());
}

// Pauses and slow motion count as play.
void CommonStatistics::OnHolderUpdate(float) {
    if (isApplicationInFocus)
        secondsInGameOnCurrentSession += Time::UnscaledDeltaTime();
}

void CommonStatistics::AddCoins(float addedCoins) {
    if (addedCoins < 0)
        CustomDebug::LogWarning("Added coins must have positive value!");
    if (!(addedCoins > 0))
        return;
    TotalEarnedCoins.Add(addedCoins);
    ReportProperty(UserPropertyKeys::TOTAL_EARNED_COINS, TotalEarnedCoins());
    SetCoins(Coins() + addedCoins);

    // A burst of rewards rings once.
    SoundManager::Instance()->StopSound(addCoinsSoundGuid);
    addCoinsSoundGuid = SoundManager::Instance()->PlaySound("coins_add");
}

void CommonStatistics::DecreaseCoins(float decreasedCoins) {
    if (decreasedCoins < 0)
        CustomDebug::LogWarning("Decreased coins must have positive value!");
    if (!(decreasedCoins > 0))
        return;
    MissionsManager::Instance()->AddMissionProgress(MissionType::SpendCoins, std::trunc(decreasedCoins));
    SetCoins(Coins() - decreasedCoins);
    TotalSpendCoins.Add(decreasedCoins);
    ReportProperty(UserPropertyKeys::TOTAL_SPEND_COINS, TotalSpendCoins());
}

void CommonStatistics::SetCoins(float value) {
    value = coins.Within(value);
    const float old = Coins();
    if (value == old)
        return;
    ReportProperty(UserPropertyKeys::COINS_ACCOUNT, value);
    coins.Set(value);
    OnCoinsChanged.Raise(value, old < value);
}

ControlType CommonStatistics::CurrentControllerType() const {
    const ControlType stored = controllerType();
    if (stored == ControlType::SimpleArrow || stored == ControlType::ParabolicTrajectory)
        return stored;
    const auto* group = ArrayExtention::FindBy(
        kickControllerByUserGroupContainers, &KickControllerByUserGroupContainer::userGroup, KickcontrollerUserGroup());
    return group ? group->controlType : ControlType::None;
}

double CommonStatistics::HoursSinceFirstLaunch() const {
    return (DateTime::Now() - FirstLaunchTime()).TotalHours();
}

float CommonStatistics::HoursSinceLastOfferwallProposal() const {
    return static_cast<float>((DateTime::Now() - LastOfferwallProposal()).TotalHours());
}

void CommonStatistics::GameManager_OnGameSuspend(bool isEnteredBackground, TimeSpan) {
    CheckActiveDays();
    if (isEnteredBackground)
        SaveTotalMinutes();
    secondsInGameOnCurrentSession = 0;
    isApplicationInFocus = !isEnteredBackground;
    CheckRetentionEvents(isEnteredBackground);
    ReportProperty(UserPropertyKeys::TOTAL_MINUTES_IN_GAME, TotalGameMinutes());
}

void CommonStatistics::CheckActiveDays() {
    const DateTime now = DateTime::Now();
    if (const DateTime lastActiveDay = PulledBack(LastActiveDay, now, LatestBelievedOnDevice(now));
        lastActiveDay != DateTime()) {
        const int days = (now - lastActiveDay).Days();
        if (days <= 0)
            return;
        StatsManager::GameStats().SetDistanceInDay(0);
        OnDaysPassed.Raise(days);
    }
    LastActiveDay.Set(now);
}

void CommonStatistics::SaveTotalMinutes() {
    const float minutes = std::exchange(secondsInGameOnCurrentSession, 0.f) / 60;
    AnalyticsStatistics::SendGameEvent(AnalyticsKeys::TIME_BEFORE_ROLL_UP, {{AnalyticsKeys::Params::VALUE, minutes}});
    TotalGameMinutes.Add(minutes);
}

void CommonStatistics::CheckRetentionEvents(bool isEnteredBackground) {
    using namespace AnalyticsKeys::UA;
    if (isEnteredBackground || !IsNeedSendRetentionEvents())
        return;
    // A clock that went back goes on counting the later day.
    if (const int today = (DateTime::Now() - FirstLaunchTime()).Days(); today > DayForCurrentDayReturnCount()) {
        DayForCurrentDayReturnCount.Set(today);
        CurrentDayReturnCount.Set(0);
    }
    CurrentDayReturnCount.Add(1);

    const int day = DayForCurrentDayReturnCount();
    if (CurrentDayReturnCount() == 1)
        AnalyticsStatistics::SendMilestone(RETENTION_COUNT_PREFIX, day, RETENTION_DAYS_EVENT_NUMBERS);
    if (std::ranges::count(RETURN_DAYS_EVENT_NUMBERS, day) > 0)
        AnalyticsStatistics::SendMilestone(RETURN_PREFIX + std::to_string(day) + "_", CurrentDayReturnCount(),
                                           RETURN_COUNT_EVENT_NUMBERS);
}

Routine CommonStatistics::CheckServerTime(Action<TimeSpan, TimeState> callback) {
    const UrlLoader loader(serverAddress + SERVER_TIME_PATH + PercentEncode(Application::Version()));
    while (!loader.IsDone())
        co_await Wait::NextFrame();

    if (const std::optional<DateTime> serverTime = ReadServerTime(loader)) {
        // The one on this machine has no clock but the device's.
        isAnsweredByAnotherClock = serverAddress != Deployment::TIME.localAddress;
        SetCheatedTime(DateTime::UtcNow() - *serverTime);
        LastRealUtcTime.Set(*serverTime);
    } else {
        SetCurrentTimeState(TimeState::Undefined);
    }
    callback(cheatedTime, currentTimeState);
}

// Until this run's check has ended the last answer stands, whatever the device's clock shows: that clock may be the one
// that is wrong. Without an answer of another clock this run, the device's clock is all there is, and judges it as any
// stored moment, so that a wrong answer once believed holds nothing back for good.
DateTime CommonStatistics::TrustedLastRealUtcTime() const {
    if (!CouldBeTrue(LastRealUtcTime()))
        return DateTime();
    if (currentTimeState == TimeState::None || isAnsweredByAnotherClock)
        return LastRealUtcTime();
    const DateTime now = DateTime::UtcNow();
    return PulledBack(LastRealUtcTime, now, now + TimeSpan::FromDays(MOST_BELIEVED_CLOCK_ERROR_DAYS));
}

DateTime CommonStatistics::CheckedUtcTime() const {
    return std::max(RealUtcTime(), TrustedLastRealUtcTime());
}

// A moment of the device's clock may lie as far ahead of it as the checked time does.
DateTime CommonStatistics::LatestBelievedOnDevice(DateTime now) const {
    return now + std::max(TimeSpan(), CheckedUtcTime() - DateTime::UtcNow()) + MostBelievedLead();
}

DateTime CommonStatistics::LatestBelievedChecked() const {
    return CheckedUtcTime() + MostBelievedLead();
}

TimeSpan CommonStatistics::MostBelievedLead() const {
    return TimeSpan::FromDays(isAnsweredByAnotherClock ? MOST_BELIEVED_LEAD_AFTER_AN_ANSWER_DAYS
                                                       : MOST_BELIEVED_CLOCK_ERROR_DAYS);
}

void CommonStatistics::SetCheatedTime(TimeSpan span) {
    cheatedTime = span;
    SetCurrentTimeState(span.TotalMinutes() > USER_TIME_IN_MINUTES_OFFSET ? TimeState::Cheated : TimeState::Normal);
}

void CommonStatistics::SetCurrentTimeState(TimeState state) {
    currentTimeState = state;
    if (state == TimeState::Cheated)
        AnalyticsStatistics::SetUserProperty(UserPropertyKeys::CHEATERS, "True");
}
