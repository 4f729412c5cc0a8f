#pragma once

#include "core/scheduling/IgnoreTimeScale.h"
#include "core/scheduling/InvokeData.h"
#include "core/tweens/ITweener.h"
#include "engine/math/Curve.h"
#include "engine/scene/SceneObject.h"

namespace Norvastel::Legacy::Tweens {

ENGINE_ENUM(Method, Linear, EaseIn, EaseOut, EaseInOut);
ENGINE_ENUM(Style, Once, Loop, PingPong);

// A share from 0 to 1, shaped by a method.
float Eased(float t, Method method, bool isSteeper);

// Called when the factor grows past a threshold.
struct TimedCallback {
    TweenCallback callback;
    float time = 0;
};

// Moves a factor between 0 and 1, for a subclass to turn into some property. It runs while it is enabled, and wakes
// disabled.
class Tweener : public IgnoreTimeScale, public ITweener {
public:
    static void Describe(engine::Fields<Tweener>& fields);
    void Validate(engine::ContentCheck& check) const override;

    bool IsBeginStateSet() const override;
    bool IsEndStateSet() const override;
    void SetBeginState(float delay = 0, TweenCallback callback = {}) override;
    void SetEndState(float delay = 0, TweenCallback callback = {}) override;
    void SetBeginStateImmediately() override { JumpTo(0, true); }
    void SetEndStateImmediately() override { JumpTo(1, true); }

    void AddOnFinishedDelegate(TweenCallback callback) final;
    void RemoveOnFinishedDelegate(const TweenCallback& callback) final;
    void SetOnFinishedDelegate(TweenCallback callback) final;
    const std::string& TargetName() const override { return Name(); }
    bool IsRun() const final { return IsEnabled(); }

    // Goes on from where it is, without a new delay.
    void Play(bool forward = true);
    bool IsReversed() const { return isReversed; }
    void SetIsReversed(bool reversed) { isReversed = reversed; }
    void Reverse() { isReversed = !isReversed; }
    // To where its direction starts from.
    void ResetTween(bool isFinished = false) { JumpTo(isReversed ? 1 : 0, isFinished); }
    // Counted from its next frame.
    void SetDelay(float seconds);

    float Factor() const { return factor; }
    // The change of the factor in a second.
    float AmountPerDelta();
    void SwitchOnCurve() { useCurve = true; }
    void SwitchOffCurve() { useCurve = false; }
    void ResetScaleDuration() { scaleDuration = 1; }

    // A key that is taken keeps its callback.
    void AddTimedCallback(std::string key, float time, TweenCallback callback);
    void RemoveTimedCallback(std::string_view key);
    void ClearAllTimedCallbacks() { timedCallbacks.clear(); }
    // The same under one fixed key; no callback removes it.
    void SetTimedCallback(float time, TweenCallback callback);

    // Always in scaled time.
    void RunWaitTimer(float waitTime, engine::Action<> action);
    void ResetWaitTimer() { waitTimer.Stop(); }

    // The object's tween of that kind, added if need be, with its factor at 0.
    template <class T>
    static engine::Ref<T> InitGO(engine::Ref<engine::SceneObject> object, std::optional<float> duration = {}) {
        const engine::Ref<T> tween = object->GetOrAddComponent<T>();
        tween->factor = 0;
        tween->duration = duration.value_or(tween->duration);
        return tween;
    }

    Method method = Method::Linear;
    bool steeperCurves = true;
    // Applied after the method. The default changes nothing, so content only has to name another: `back`.
    engine::Curve animationCurve = engine::Curve::Linear();
    bool useCurve = true;
    Style style = Style::Once;
    float duration = 1;      // seconds
    float scaleDuration = 1; // multiplies the duration
    bool ignoreTimeScale = true;
    bool shouldSetBeginStateAtStart = false;
    bool playsOnAwake = false;                       // for decoration that no code drives
    bool notUsedForScreenAnimatingCondition = false; // a control does not wait for it
    InvokeData invokeWhenFinished;

protected:
    // The factor is eased, and a curve may take it outside 0 to 1.
    virtual void TweenUpdateRuntime(float factor, bool isFinished) = 0;

    void Awake() override;
    void Update() override;

private:
    void PlayTo(bool isBegin, float startDelay, TweenCallback callback);
    void JumpTo(float newFactor, bool isFinished);
    bool IsDelayOver();
    void CallTimedCallbacks(float oldFactor);
    void Wrap();
    void Finish();
    engine::Routine WaitAndDo(float waitTime, engine::Action<> action);

    float factor = 0;
    bool isReversed = false;
    float amountPerDelta = 1; // negative on a ping-pong's way back
    float cachedDuration = -1;
    float cachedScaleDuration = -1;
    float delay = 0;
    std::optional<double> startTime;
    std::vector<TweenCallback> onFinished;
    std::vector<std::pair<std::string, TimedCallback>> timedCallbacks;
    engine::RoutineHandle waitTimer;
};

} // namespace Norvastel::Legacy::Tweens
