#pragma once

#include "ui/popups/GUIPopup.h"

// Shows the map of the levels.
class GUIMapPopup : public GUIPopup {
public:
    // Whether it is opening.
    static inline engine::Event<bool> OnMapNeedToShow;
};
