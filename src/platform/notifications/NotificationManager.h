#pragma once

#include "core/singletons/SingletonComponent.h"
#include "engine/time/DateTime.h"

ENGINE_ENUM(LocalNotificationType, None = 0, Daily = 1, DailyGift = 2, FreeChest = 3, MaxOfflineEarned = 4,
            BonusReward = 5, DailyMission = 6, EggReady = 7);

// Decides which reminders the device shows while the game is closed, and when. All times are local.
class NotificationManager : public SingletonComponent<NotificationManager> {
public:
    static void Describe(engine::Fields<NotificationManager>& fields);

    // Switching on schedules the standing reminders; switching off cancels none.
    bool IsNotificationsEnabled() const;
    void SetIsNotificationsEnabled(bool isEnabled);
    void Register() { EnableNotifications(); }
    void EnableNotifications() { SetIsNotificationsEnabled(true); }
    void DisableNotifications() { SetIsNotificationsEnabled(false); }
    // Switches on after a moment.
    void TryAllowNotification();

    // Schedules one kind afresh, if the switch is on.
    void UpdateNotification(LocalNotificationType type);

    // Moves a time out of the night.
    static engine::DateTime VerifyDate(engine::DateTime nextNotificationTime);

protected:
    void OnEnable() override;

private:
    void RegisterNotification(LocalNotificationType type, engine::DateTime fireDate, int repeatTime = 1,
                              bool isRepeatEveryDay = false) const;
    void RegisterLocalNotification(const std::string& notificationKey, const std::string& notificationId,
                                   const std::string& alertBody, engine::DateTime fireDate,
                                   bool isRepeatEveryDay) const;

    void GameManager_OnGameSuspend(bool isEnteredBackground, engine::TimeSpan currentInterval);
    void GUIPenguinDad_OnEggDrop();

    float enableNotificationsDelay = 0.5f; // seconds
};
