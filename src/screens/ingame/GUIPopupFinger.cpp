/*
 * Moves a text round the cycle Hide, Showing, Show, Hiding. Update ends the two resting states by
 * time, while the two fades end in their tween's callback.
 */
#include "screens/ingame/GUIPopupFinger.h"

#include "core/tweens/TweenColor.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

using namespace engine;

void GUIPopupFinger::Describe(Fields<GUIPopupFinger>& fields) {
    fields.Add("textTweenColor", &GUIPopupFinger::textTweenColor).Required();
    fields.Add("timeToShow", &GUIPopupFinger::timeToShow);
    fields.Add("timeToHide", &GUIPopupFinger::timeToHide);
}

void GUIPopupFinger::AbortShowing() {
    textTweenColor->SetBeginState();
    textTweenColor->SetBeginStateImmediately();
    Enter(FingerState::Hide);
}

void GUIPopupFinger::Update() {
    // None matches neither branch, so nothing fades until AbortShowing has entered Hide.
    if (state == FingerState::Hide && timer >= timeToShow) {
        Enter(FingerState::Showing);
        textTweenColor->SetEndState(0, {this, [this](ITweener&) { Enter(FingerState::Show); }});
    } else if (state == FingerState::Show && timer >= timeToHide) {
        Enter(FingerState::Hiding);
        textTweenColor->SetBeginState(0, {this, [this](ITweener&) { Enter(FingerState::Hide); }});
    }
    timer += Time::DeltaTime();
}

void GUIPopupFinger::Enter(FingerState next) {
    state = next;
    // Every state counts from zero, so time spent in a fade never shortens the rest after it.
    timer = 0;
}
