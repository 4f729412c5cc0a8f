/*
 * Turns dates kept by other managers into local reminders on the device. A request passes through
 * UpdateNotification, which asks the right manager for the date, then RegisterNotification, which
 * cancels the kind's earlier reminders and moves the date out of the night, and last
 * RegisterLocalNotification, which hands single days to the device bridge. The string table
 * supplies each kind's key and wording, and a stored switch guards the scheduling. Suspending the
 * game, returning to it and an egg drop start the same path from events.
 */
#include "platform/notifications/NotificationManager.h"

#include "core/scheduling/Scheduler.h"
#include "core/shell/GameManager.h"
#include "core/text/LocalisationManager.h"
#include "engine/math/Random.h"
#include "platform/notifications/NxNotificationManager.h"
#include "platform/notifications/NxNotificationSettings.h"
#include "platform/tools/TargetSettings.h"
#include "progression/missions/MissionsManager.h"
#include "progression/offers/ProposalManager.h"
#include "progression/rewards/BonusManager.h"
#include "progression/rewards/EggManager.h"
#include "progression/rewards/GiftManager.h"
#include "screens/home/family/GUIPenguinDad.h"

using namespace engine;
using enum LocalNotificationType;

namespace {

constexpr auto ENABLED_KEY = "is_notifications_available";

constexpr int MIN_NOTIFICATION_HOUR = 10; // both allowed
// The limit is compared with the hour alone, so 22:59 still passes and 23:00 does not.
constexpr int MAX_NOTIFICATION_HOUR = 22;
constexpr int HOURS_IN_DAY = 24;
constexpr int DAILY_NOTIFICATION_HOURS = 10;
constexpr int DAILY_NOTIFICATION_MINUTES = 0;
constexpr int DAILY_NOTIFICATION_COUNT = 30;
constexpr int DAILY_MISSIONS_REPEAT_DAYS = 14;
constexpr int EVERY_DAY_SPAN = 14; // days that a repeating notification covers

// A kind's entries in the string table begin so.
constexpr std::pair<LocalNotificationType, const char*> TEXT_PREFIXES[] = {
    {Daily, "notifications.daily."},
    {DailyGift, "notifications.dailygift."},
    {FreeChest, "notifications.freechest."},
    {MaxOfflineEarned, "notifications.maxofflineearned."},
    {BonusReward, "notifications.bonusreward."},
    {DailyMission, "notifications.dailymission."},
    {EggReady, "notifications.eggready."},
};

// Empty when the table lacks it, which silences the kind.
std::string Localised(LocalNotificationType type, const char* entry) {
    for (const auto& [kind, prefix] : TEXT_PREFIXES)
        if (kind == type)
            if (const std::string* text = LocalisationManager::Instance()->AllTexts().Find(std::string(prefix) + entry))
                return *text;
    // Reached by a kind without a prefix, such as None, as well as by a missing entry.
    return {};
}

// The key groups all reminders of one kind, so that cancelling by it removes them together.
std::string KeyByType(LocalNotificationType type) {
    return Localised(type, "key");
}

// Draws between two wordings on each call, so two reminders of the same kind may read differently.
std::string TextByType(LocalNotificationType type) {
    return Localised(type, CosmeticRandom().RangeInt(0, 2) == 0 ? "text0" : "text1");
}

void UnregisterLocalNotification(const std::string& notificationKey) {
    // A silenced kind has an empty key and nothing scheduled under it, so there is nothing to
    // cancel.
    if (!notificationKey.empty())
        NxNotificationManager::CancelAllLocalNotification(notificationKey);
}

DateTime SecondsFromNow(double seconds) {
    return DateTime::Now() + TimeSpan::FromSeconds(seconds);
}

// Counts from last midnight: 24 + 10 = 34 hours later is 10:00 tomorrow, whatever the time is now.
DateTime TomorrowMorning() {
    return DateTime::Now().Date() + TimeSpan::FromHours(HOURS_IN_DAY + DAILY_NOTIFICATION_HOURS) +
           TimeSpan::FromMinutes(DAILY_NOTIFICATION_MINUTES);
}

} // namespace

void NotificationManager::Describe(Fields<NotificationManager>& fields) {
    fields.Add("enableNotificationsDelay", &NotificationManager::enableNotificationsDelay);
}

bool NotificationManager::IsNotificationsEnabled() const {
    return CustomPlayerPrefs::GetBool(ENABLED_KEY);
}

void NotificationManager::SetIsNotificationsEnabled(bool isEnabled) {
    // An unchanged value ends here, so repeated calls of Register do not reschedule anything.
    if (isEnabled == IsNotificationsEnabled())
        return;
    // Stored before the loop, because UpdateNotification reads the switch again and would
    // otherwise still see the old value.
    CustomPlayerPrefs::SetBool(ENABLED_KEY, isEnabled);
    for (const LocalNotificationType type : {Daily, DailyGift, FreeChest, DailyMission})
        UpdateNotification(type);
}

void NotificationManager::TryAllowNotification() {
    Scheduler::Instance()->CallMethodWithDelay(this, {this, &NotificationManager::EnableNotifications},
                                               enableNotificationsDelay);
}

void NotificationManager::UpdateNotification(LocalNotificationType type) {
    if (!IsNotificationsEnabled())
        return;
    switch (type) {
    case Daily: return RegisterNotification(type, TomorrowMorning(), DAILY_NOTIFICATION_COUNT, true);
    case DailyGift: return RegisterNotification(type, GiftManager::Instance()->NextDailyGiftDate());
    case FreeChest: return RegisterNotification(type, ProposalManager::Instance()->NextFreeChestDate());
    case BonusReward: // the one date that is kept in UTC
        return RegisterNotification(type, BonusManager::Instance()->NextBonusRewardDate().ToLocalTime());
    case DailyMission:
        return RegisterNotification(type, MissionsManager::Instance()->NextMissionNotificationTime(),
                                    DAILY_MISSIONS_REPEAT_DAYS, true);
    case EggReady: return RegisterNotification(type, SecondsFromNow(EggManager::Instance()->CurrentEggSecondsToOpen()));
    // MaxOfflineEarned is scheduled only as the game goes to the background, so asking for it here
    // does nothing.
    case None:
    case MaxOfflineEarned: return;
    }
}

DateTime NotificationManager::VerifyDate(DateTime nextNotificationTime) {
    const int hour = nextNotificationTime.Hour();
    if (hour >= MIN_NOTIFICATION_HOUR && hour <= MAX_NOTIFICATION_HOUR)
        return nextNotificationTime;
    // Goes forward to the next 10 o'clock and keeps the minutes. At 03:20 it adds (34 - 3) % 24 =
    // 7 hours and gives 10:20 the same day; at 23:20 it adds 11 and gives 10:20 the next day.
    return nextNotificationTime + TimeSpan::FromHours((HOURS_IN_DAY + MIN_NOTIFICATION_HOUR - hour) % HOURS_IN_DAY);
}

void NotificationManager::OnEnable() {
    Listen(GameManager::OnGameSuspend, &NotificationManager::GameManager_OnGameSuspend);
    Listen(GUIPenguinDad::OnEggDrop, &NotificationManager::GUIPenguinDad_OnEggDrop);
}

void NotificationManager::RegisterNotification(LocalNotificationType type, DateTime fireDate, int repeatTime,
                                               bool isRepeatEveryDay) const {
    const std::string key = KeyByType(type);
    // The old reminders go first, as the new ones share their key and a later cancel would remove
    // those too.
    UnregisterLocalNotification(key);
    // Checked once is enough, since the passes add whole days and leave the hour as it is.
    const DateTime first = VerifyDate(fireDate);
    for (int pass = 0; pass < repeatTime; ++pass) {
        // Drawn inside the loop so that the wording can change from pass to pass. The text serves
        // as both the id and the body.
        const std::string text = TextByType(type);
        RegisterLocalNotification(key, text, text, first + TimeSpan::FromDays(pass), isRepeatEveryDay);
    }
}

void NotificationManager::RegisterLocalNotification(const std::string& notificationKey,
                                                    const std::string& notificationId, const std::string& alertBody,
                                                    DateTime fireDate, bool isRepeatEveryDay) const {
    // The switch is tested here as well, because the offline earnings reminder arrives without
    // going through UpdateNotification.
    if (notificationKey.empty() || notificationId.empty() || alertBody.empty() || !IsNotificationsEnabled())
        return;
    const std::string& icon = NxNotificationSettings::Instance()->IconFileName();
    // A repeating reminder becomes 14 separate calls, for day 0 to day 13 after the date; any
    // other is a single call.
    for (int day = 0; day < (isRepeatEveryDay ? EVERY_DAY_SPAN : 1); ++day)
        NxNotificationManager::ScheduleLocalNotification(notificationKey, notificationId, icon,
                                                         TargetSettings::TargetApplicationName(), alertBody,
                                                         fireDate + TimeSpan::FromDays(day), 1);
}

void NotificationManager::GameManager_OnGameSuspend(bool isEnteredBackground, TimeSpan /*currentInterval*/) {
    const Ref<ProposalManager> proposals = ProposalManager::Instance();
    if (proposals->IsOfflineEarningPopupAvailable()) {
        // The wait starts when the player leaves, so the reminder is set on the way out and
        // withdrawn on the way back.
        if (isEnteredBackground)
            RegisterNotification(MaxOfflineEarned, SecondsFromNow(proposals->MaxDelayForOfflinePopup()));
        else
            UnregisterLocalNotification(KeyByType(MaxOfflineEarned));
    }
    // Coming back replaces the daily reminders with a series that starts tomorrow, so none is left
    // for today.
    if (!isEnteredBackground)
        UpdateNotification(Daily);
}

void NotificationManager::GUIPenguinDad_OnEggDrop() {
    TryAllowNotification();
    UpdateNotification(EggReady);
}
