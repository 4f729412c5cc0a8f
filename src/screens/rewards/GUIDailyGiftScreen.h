#pragma once

#include "ui/screens/GUIScreen.h"

// The calendar of daily gifts.
class GUIDailyGiftScreen : public GUIScreen {
public:
    // Before the gift is paid.
    static inline engine::Event<> OnGiftClaimed;
};
