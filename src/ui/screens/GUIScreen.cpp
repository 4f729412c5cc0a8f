/*
 * Wraps the showing and hiding of a screen in events and an input lock. Each raises its start
 * event, locks input, and hands GUIControl a callback that unlocks, raises the finished event and
 * then calls the caller back.
 */
#include "ui/screens/GUIScreen.h"

#include "engine/scene/SceneObject.h"
#include "ui/GUIManager.h"
#include "ui/input/TouchManager.h"

using namespace engine;

void GUIScreen::Describe(Fields<GUIScreen>& fields) {
    fields.Add("screenType", &GUIScreen::screenType);
    fields.Base<GUIControl>();
}

void GUIScreen::OnEnable() {
    Listen(TouchManager::AndroidEscapeEvent, [this] {
        if (!HasBegunToHide())
            TouchManager_AndroidEscapeEvent();
    });
}

void GUIScreen::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    OnShowStart.Raise(this);
    GUIControl::Show(LockInputUntilFinished(OnShow, onFinished), immediately, delay, callInvokes);
}

void GUIScreen::Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    OnHideStart.Raise(this);
    GUIControl::Hide(LockInputUntilFinished(OnHide, onFinished), immediately, delay, callInvokes);
}

// The lock is taken here, at once, and not when the animation starts, so a delay is covered too.
// The event is captured by reference, which works because the ones passed in are static.
GUIControl::Callback GUIScreen::LockInputUntilFinished(Event<Ref<GUIScreen>>& finished, Callback onFinished) {
    GUIManager::InputDisable(this);
    return {this, [this, &finished, onFinished = std::move(onFinished)](Ref<GUIControl> control) {
                GUIManager::InputEnable(this);
                finished.Raise(this);
                onFinished(control);
            }};
}
