#pragma once

#include "core/tweens/Forward.h"
#include "engine/scene/Component.h"

// A hint that fades in and out for as long as the player does nothing.
class GUIPopupFinger : public engine::Component {
public:
    static void Describe(engine::Fields<GUIPopupFinger>& fields);

    // It begins hidden either way.
    void Initialize(bool /*isShowing*/) { AbortShowing(); }
    // Hides it at once, and restarts its wait.
    void AbortShowing();

protected:
    void Update() override;

private:
    enum class FingerState { None, Hide, Hiding, Show, Showing };

    void Enter(FingerState next);

    engine::Ref<TweenColor> textTweenColor;
    float timeToShow = 1; // seconds
    float timeToHide = 1;

    float timer = 0;
    FingerState state = FingerState::None;
};
