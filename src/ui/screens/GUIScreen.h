#pragma once

#include "ui/controls/GUIControl.h"
#include "ui/screens/GUIScreenType.h"

// A control that fills the screen. Input is locked while it animates.
class GUIScreen : public GUIControl {
public:
    static void Describe(engine::Fields<GUIScreen>& fields);

    static inline engine::Event<engine::Ref<GUIScreen>> OnShowStart;
    static inline engine::Event<engine::Ref<GUIScreen>> OnShow;
    static inline engine::Event<engine::Ref<GUIScreen>> OnHideStart;
    static inline engine::Event<engine::Ref<GUIScreen>> OnHide;

    void Show(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;
    void Hide(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;

    GUIScreenType ScreenType() const { return screenType; }

protected:
    // An override calls this too.
    void OnEnable() override;
    // The back key. It does not come while input is locked, nor once the screen has begun to hide.
    virtual void TouchManager_AndroidEscapeEvent() {}

private:
    Callback LockInputUntilFinished(engine::Event<engine::Ref<GUIScreen>>& finished, Callback onFinished);

    GUIScreenType screenType = GUIScreenType::None;
};
