#pragma once

#include "ui/popups/GUIPopup.h"

// The day's missions.
class GUIDailyMissionsPopup : public GUIPopup {
public:
    // The menu's badge may have to change.
    static inline engine::Event<> OnNotificationStateChanged;
};
