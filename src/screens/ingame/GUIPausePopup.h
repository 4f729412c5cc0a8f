/*
 * Extends the common popup with its own Show, Hide and close handling, one click handler for each
 * of its four buttons and a handler for level state changes. The sprites and labels of the
 * switches sit beside the sprite names as members of the popup.
 */
#pragma once

#include "level/LevelState.h"
#include "screens/popups/PlayerSwitches.h"
#include "ui/popups/GUIPopup.h"

#include <string>

class spxSlicedSprite;
class spxTextMesh;

// Holds the game still, with the switches for music, sounds and vibration, and a way out to the menu.
class GUIPausePopup : public GUIPopup {
public:
    static void Describe(engine::Fields<GUIPausePopup>& fields);

    // C++ takes default arguments from the static type of the caller's pointer, not from the
    // override, so keep these equal to the defaults of the base class.
    void Show(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;
    void Hide(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;

protected:
    void OnEnable() override;
    void CloseButton_OnClick() override;

private:
    void LevelManager_OnLevelStateChanged(LevelState previous, LevelState state);
    void MenuButton_OnClick();
    void MusicButton_OnClick();
    void SoundsButton_OnClick();
    void VibrationButton_OnClick();
    void RenewLabels();

    engine::Ref<spxUIItem> menuButton, musicButton, soundsButton, vibrationButton;
    engine::Ref<spxSlicedSprite> menuButtonSprite, musicSprite, soundsSprite, vibrationSprite;
    engine::Ref<spxTextMesh> musicLabel, soundsLabel, vibrationLabel;
    std::string enabledSpriteName;
    std::string disabledSpriteName;
    std::string mainMenuDisabledSpriteName;

    PlayerSwitches switchesOnShow;
    bool isMenuButtonDisabled = false;
};
