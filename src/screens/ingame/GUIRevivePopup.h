#pragma once

#include "ui/popups/GUIPopup.h"

// Offers one more shot after a lost match.
class GUIRevivePopup : public GUIPopup {
public:
    // Before it hides: whether the shot was taken, and whether it was a free one.
    static inline engine::Event<bool, bool> OnReviveResult;

    // With the counter it gives one of the day's free shots; without, one for a video.
    void Init(bool isWithCounter);
};
