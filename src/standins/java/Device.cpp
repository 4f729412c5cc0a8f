/*
 * Stands in for the device's own classes. Popups and toasts are passed to the HostOverlay, the
 * question of European rules is settled from the application's locale, and vibration and
 * notifications are accepted without effect. Changes between foreground and background are passed
 * from the application to the callback that the game registered last.
 */
#include "standins/java/JavaClasses.h"

#include "engine/host/Application.h"
#include "platform/bridge/NxAndroidJavaCallback.h"
#include "standins/HostOverlay.h"

#include <algorithm>

using namespace engine;

namespace standins {
namespace {

// With Britain and Switzerland, whose laws ask the same.
constexpr std::string_view EUROPE[] = {"AT", "BE", "BG", "CH", "CY", "CZ", "DE", "DK", "EE", "ES", "FI",
                                       "FR", "GB", "GR", "HR", "HU", "IE", "IS", "IT", "LI", "LT", "LU",
                                       "LV", "MT", "NL", "NO", "PL", "PT", "RO", "SE", "SI", "SK"};

// Reads the country after the first underscore: en_GB gives GB and true, en_US gives US and false.
// A locale without a country, such as en, or with something longer there, such as zh_Hans_CN,
// counts as unknown and gives true. So false needs a two-letter country that is not in the list.
bool IsInEuropeOrUnknown() {
    const std::string locale = Application::Locale();
    const std::size_t separator = locale.find('_');
    const std::string country = separator == std::string::npos ? "" : locale.substr(separator + 1);
    return country.size() != 2 || std::ranges::count(EUROPE, country) > 0;
}

// The arguments are title, message, cancelable, the three labels, and from index 4 the three
// callbacks in the same order as the labels.
void ShowPopup(const JavaCall& call) {
    constexpr std::size_t FIRST_CALLBACK = 4;
    // The slots are positive, negative and neutral; the positive button goes on the right.
    constexpr std::pair<std::size_t, Color> SLOTS[] = {{2, Palette::BLUE}, {1, Palette::RED}, {0, Palette::GREEN}};

    Dialog dialog{.title = call.Text(0), .message = call.Text(1), .isCancelable = call.Get<bool>(2)};
    // Buttons are added from left to right, so the slots run backwards: neutral, negative,
    // positive. Slot 1 answers through argument 5. A null label leaves its button out, but the
    // list must still have three entries. Each lambda copies the call, which is gone by the time
    // of the click.
    for (const auto& [slot, color] : SLOTS)
        if (const std::optional<std::string>& label = call.Get<JavaStrings>(3).at(slot))
            dialog.buttons.push_back({*label, color, [call, index = FIRST_CALLBACK + slot] { call.Answer(index); }});
    HostOverlay::Instance().Show(std::move(dialog));
}

} // namespace

void DefineActivity(JavaHalf& java) {
    JavaHalf::Class activity(java, "NxActivity");
    activity.Accept("NxActivitySetDebugEnable", "Z");
    activity.Accept("NxActivityIsNeedToUpdate", "", false);
    activity.Perform("NxActivityShowPopup", "SSZTCCCZ", &ShowPopup);
    activity.Perform("NxActivityShowToast", "S",
                     [](const JavaCall& call) { HostOverlay::Instance().Toast(call.Text(0)); });

    static constexpr auto SET_VISIBILITY_CALLBACK = "NxActivitySetCallbackChangeVisibleState";
    activity.Accept(SET_VISIBILITY_CALLBACK, "C");
    // At once, unlike every other report: no frame follows while the game is in the background.
    Application::OnBackgroundChanged.Add([&java](bool isInBackground) {
        if (const JavaCall* call = java.LastCall(SET_VISIBILITY_CALLBACK))
            JavaCallback(call->Get<JavaCallback>(0))->OnCallback({!isInBackground});
    });
}

void DefineDevice(JavaHalf& java) {
    JavaHalf::Class location(java, "NxEeaLocationManager");
    // Perform and not Reply, whose values are fixed at definition; this way the locale is read at
    // each request.
    location.Perform("NxEEALocationManagerRequestLocation", "SFC",
                     [](const JavaCall& call) { call.Answer(2, {IsInEuropeOrUnknown()}); });
    location.Compute("NxEEALocationManagerIsLocationInEEAOrUknown", "",
                     [](const JavaCall&) { return IsInEuropeOrUnknown(); });
    location.Accept("NxEEALocationManagerIsLocationReceived", "", true);

    // A desktop has no such identifier, so tracking is off.
    JavaHalf::Class(java, "AdvertisingIdentifier").Reply("AdvertisingIdentifierRequest", "C", {"", false, ""});
    // The Class object merely adds methods to the Java half, which keeps them, so a temporary is
    // enough.
    JavaHalf::Class(java, "NxVibrationManager").Accept("NxVibrationManagerPlayVibration", "JIZ");

    JavaHalf::Class notifications(java, "NxNotificationManager");
    notifications.Accept("NxNotificationInit");
    notifications.Accept("NxNotificationScheduleLocalNotification", "SSSSSSI");
    notifications.Accept("NxNotificationCancelAllLocalNotificationWithKey", "S");
}

} // namespace standins
