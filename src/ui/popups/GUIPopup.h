#pragma once

#include "engine/base/Guid.h"
#include "ui/controls/GUIControl.h"
#include "ui/popups/GUIPopupType.h"

class spxUIItem;

// A control that lies over the screens and quietens the game while it is open. Once hidden it is destroyed.
class GUIPopup : public GUIControl {
public:
    static void Describe(engine::Fields<GUIPopup>& fields);

    static inline engine::Event<engine::Ref<GUIPopup>> OnShow;
    static inline engine::Event<engine::Ref<GUIPopup>> OnHide;

    void Show(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;
    void Hide(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;

    GUIPopupType PopupType() const { return popupType; }

protected:
    // An override calls this too.
    void OnEnable() override;
    virtual void CloseButton_OnClick() { Hide(); }
    // The back key. It does not come while input is locked, nor once the popup has begun to hide.
    virtual void TouchManager_AndroidEscapeEvent() { CloseButton_OnClick(); }

    GUIPopupType popupType = GUIPopupType::None;
    engine::Ref<spxUIItem> closeButton;
    std::vector<engine::Ref<spxUIItem>> vibrationIncludedButtons;
    std::vector<engine::Ref<spxUIItem>> vibrationExcludedButtons;

    std::vector<engine::Guid> activeSounds; // stopped when the popup hides

private:
    Callback UnlockInputWhenFinished(engine::Event<engine::Ref<GUIPopup>>& finished, Callback onFinished);
};
