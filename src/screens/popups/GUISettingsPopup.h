#pragma once

#include "screens/popups/PlayerSwitches.h"
#include "ui/popups/GUIPopup.h"

class GUILayouter;
class spxBaseSprite;
class spxTextMesh;

// The switches for music, sounds and vibration, and the ways to the story and to the terms.
class GUISettingsPopup : public GUIPopup {
public:
    static void Describe(engine::Fields<GUISettingsPopup>& fields);

    void Show(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;
    void Hide(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;

    // For CustomGUI::OnDebugGUI: a button that forgets the whole saved game.
    static void DrawDebugPanel();

protected:
    void OnEnable() override;

private:
    using Buttons = std::vector<engine::Ref<spxUIItem>>;
    using Labels = std::vector<engine::Ref<spxTextMesh>>;
    using Sprites = std::vector<engine::Ref<spxBaseSprite>>;

    void RenewLabels();
    void ShowSwitch(const Labels& labels, const Sprites& sprites, const char* nameKey, bool isOn) const;

    void MusicButton_OnClick();
    void SoundsButton_OnClick();
    void VibrationButton_OnClick();
    void HistoryButton_OnClick();
    void GdprButton_OnClick();

    Buttons musicButtons, soundsButtons, vibrationButtons, historyButtons, gdprButtons;
    engine::Ref<spxUIItem> gdprCloseButton;
    Labels musicLabels, soundsLabels, vibrationLabels;
    Sprites musicSprites, soundsSprites, vibrationSprites;
    std::string enabledSpriteName;
    std::string disabledSpriteName;
    engine::Ref<GUILayouter> gdprLayouter;    // with the privacy button
    engine::Ref<GUILayouter> nonGDPRLayouter; // without it

    PlayerSwitches switchesOnShow;
};
