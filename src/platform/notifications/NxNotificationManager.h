#pragma once

#include "engine/time/DateTime.h"

// The bridge that schedules and cancels single notifications on the device.
class NxNotificationManager {
public:
    static void Init();
    // The date is local.
    static void ScheduleLocalNotification(const std::string& notificationKey, const std::string& notificationId,
                                          const std::string& iconFileName, const std::string& title,
                                          const std::string& alertBody, engine::DateTime fireDate, int daysRepeat);
    static void CancelAllLocalNotification(const std::string& notificationKey);
};
