/*
 * Runs a scale tween from its begin to its end state, and repeats it while looping is on. Play
 * starts the first bounce, and BounceDone, called when the tween finishes, either ends the
 * activity or starts the next bounce after a delay. Update measures how long the current session
 * has lasted, which BounceDone uses to insert longer rests. Disabling the component pauses the
 * tween without clearing isActive, so OnEnable can resume it.
 */
#include "ui/controls/GUIBounceControl.h"

#include "core/tweens/TransformTweens.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

using namespace engine;

void GUIBounceControl::Describe(Fields<GUIBounceControl>& fields) {
    fields.Base<GUIControl>();
    fields.Add("bounceTween", &GUIBounceControl::bounceTween);
    fields.Add("loopBounce", &GUIBounceControl::loopBounce);
    fields.Add("startDelay", &GUIBounceControl::startDelay);
    fields.Add("middleDelay", &GUIBounceControl::middleDelay);
    fields.Add("randomMiddleDelay", &GUIBounceControl::randomMiddleDelay);
    fields.Add("randomMiddleDelayPercent", &GUIBounceControl::randomMiddleDelayPercent);
    fields.Add("duration", &GUIBounceControl::duration);
    fields.Add("bounceSessionTime", &GUIBounceControl::bounceSessionTime);
    fields.Add("bounceSessionDelay", &GUIBounceControl::bounceSessionDelay);
}

Ref<TweenScale> GUIBounceControl::BounceTween() {
    if (!bounceTween)
        bounceTween = Owner()->GetOrAddComponent<TweenScale>();
    return bounceTween;
}

void GUIBounceControl::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    GUIControl::Show(onFinished, immediately, delay, callInvokes);
    Play();
}

void GUIBounceControl::Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    GUIControl::Hide(onFinished, immediately, delay, callInvokes);
    Stop(immediately);
}

void GUIBounceControl::Play() {
    // BounceTween() finds or adds the tween here, since Bounce uses the field directly.
    BounceTween()->duration = duration;
    Bounce(startDelay);
    sessionTime = 0;
    isActive = true;
}

void GUIBounceControl::Stop(bool immediately) {
    isActive = false;
    if (!immediately)
        return;
    // The delegate is cleared first, so that this bounce can no longer reach BounceDone and start
    // another.
    BounceTween()->SetOnFinishedDelegate({});
    bounceTween->SetBeginStateImmediately();
    bounceTween->SetEnabled(false);
}

void GUIBounceControl::OnEnable() {
    // The call to BounceTween() also makes sure that the field is set for the branch below, which
    // resumes a bounce that was interrupted.
    if (isActive && BounceTween()->IsEndStateSet()) // it was played while inactive, and only jumped
        Bounce(startDelay);
    else if (isActive)
        bounceTween->SetEnabled(true);
}

void GUIBounceControl::OnDisable() {
    if (bounceTween)
        bounceTween->SetEnabled(false);
}

void GUIBounceControl::Update() {
    if (isActive)
        sessionTime += Time::DeltaTime();
}

void GUIBounceControl::Bounce(float delay) {
    bounceTween->SetBeginStateImmediately();
    bounceTween->SetEndState(delay, {this, [this](auto&&) { BounceDone(); }});
}

void GUIBounceControl::BounceDone() {
    bounceTween->SetOnFinishedDelegate({});
    // Looping is read when a bounce ends, so SetLoop(false) lets the current bounce finish. An
    // inactive object also ends the loop.
    isActive = isActive && loopBounce && Owner()->IsActiveInHierarchy();
    if (!isActive)
        return;

    float delay = middleDelay;
    // The percentage applies to middleDelay: with a delay of 2 and 25 percent, the wait is between
    // 1.5 and 2.5 seconds.
    if (randomMiddleDelay)
        delay += middleDelay * CosmeticRandom().Range(-randomMiddleDelayPercent, randomMiddleDelayPercent) / 100;
    // A session is checked only between bounces, so it may overrun but never cuts a bounce short.
    // With the default of -1 there are no rests.
    if (bounceSessionTime > 0 && sessionTime > bounceSessionTime) {
        delay += bounceSessionDelay;
        // Starting below zero keeps the rest out of the next session: with a rest of 3 seconds the
        // count starts at -3 and is back at 0 when those seconds have passed.
        sessionTime = -bounceSessionDelay;
    }
    Bounce(delay);
}
