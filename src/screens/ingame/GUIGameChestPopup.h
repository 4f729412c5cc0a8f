#pragma once

#include "ui/popups/GUIPopup.h"

// Offers to open the chest that was caught in a match.
class GUIGameChestPopup : public GUIPopup {
public:
    // True when the chest was claimed: its reward screen then restarts the game.
    static inline engine::Event<bool> OnClampedChest;
};
