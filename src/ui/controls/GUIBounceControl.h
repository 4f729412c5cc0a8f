#pragma once

#include "ui/controls/GUIControl.h"

// A control that draws the eye by bouncing its object with a scale tween, once or again and again.
class GUIBounceControl : public GUIControl {
public:
    static void Describe(engine::Fields<GUIBounceControl>& fields);

    void Show(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;
    void Hide(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;

    void Play();
    // Unless immediately, the bounce under way is played out.
    void Stop(bool immediately = false);
    void SetLoop(bool looped) { loopBounce = looped; }
    bool IsActive() const { return isActive; }
    engine::Ref<TweenScale> BounceTween();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Bounce(float delay);
    void BounceDone();

    engine::Ref<TweenScale> bounceTween;
    bool loopBounce = false;
    float startDelay = 0;
    float middleDelay = 0;
    bool randomMiddleDelay = false;
    float randomMiddleDelayPercent = 0;
    float duration = 0.8f;
    float bounceSessionTime = -1; // after bouncing this long it rests for bounceSessionDelay
    float bounceSessionDelay = -1;

    float sessionTime = 0;
    bool isActive = false;
};
