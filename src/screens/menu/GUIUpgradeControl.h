#pragma once

#include "progression/upgrades/UpgradeType.h"
#include "ui/controls/GUIControl.h"

// The card on which an upgrade is bought.
class GUIUpgradeControl : public GUIControl {
public:
    // After the level has changed.
    static inline engine::Event<UpgradeType> OnUpgradeBought;
};
