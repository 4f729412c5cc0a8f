#pragma once

#include "ui/popups/GUIPopup.h"

// The carousel of bats.
class GUIBitsChoosingPopup : public GUIPopup {
public:
    // The player has picked a bat that they have only just obtained.
    static inline engine::Event<> OnNewBitSelected;
};
