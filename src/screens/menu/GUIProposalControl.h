#pragma once

#include "ui/controls/GUIControl.h"

// The menu's card that offers the daily gift or the free chest.
class GUIProposalControl : public GUIControl {
public:
    static inline engine::Event<> OnFreeChestClicked;
};
