/*
 * Passes notification requests to static Java methods as plain arguments, keeping no state of its
 * own. Scheduling and cancelling are tied together only by the key.
 */
#include "platform/notifications/NxNotificationManager.h"

#include "platform/bridge/NxAndroidJavaSingletone.h"

#include <filesystem>

using namespace engine;

namespace {

using Java = NxAndroidJavaSingletone<NxNotificationManager>;

// These names are looked up on the Java side at run time, so a rename has to be made in both
// places.
constexpr auto METHOD_INIT = "NxNotificationInit";
constexpr auto METHOD_SCHEDULE_LOCAL_NOTIFICATION = "NxNotificationScheduleLocalNotification";
constexpr auto METHOD_CANCEL_ALL_LOCAL_NOTIFICATION_WITH_KEY = "NxNotificationCancelAllLocalNotificationWithKey";

// What both halves agree on, whatever the player's locale.
constexpr auto DATE_FORMAT = "MM/dd/yyyy HH:mm:ss";

} // namespace

void NxNotificationManager::Init() {
    Java::CallStatic(METHOD_INIT);
}

void NxNotificationManager::ScheduleLocalNotification(const std::string& notificationKey,
                                                      const std::string& notificationId,
                                                      const std::string& iconFileName, const std::string& title,
                                                      const std::string& alertBody, DateTime fireDate, int daysRepeat) {
    // Drops folders and extension, so "icons/bell.png" becomes "bell".
    const std::string iconName = std::filesystem::path(iconFileName).stem();
    // The formatted date carries no time zone, so the receiver has to read it as local time.
    Java::CallStatic(METHOD_SCHEDULE_LOCAL_NOTIFICATION, {notificationKey, notificationId, iconName, title, alertBody,
                                                          fireDate.Format(DATE_FORMAT), daysRepeat});
}

void NxNotificationManager::CancelAllLocalNotification(const std::string& notificationKey) {
    Java::CallStatic(METHOD_CANCEL_ALL_LOCAL_NOTIFICATION_WITH_KEY, {notificationKey});
}
