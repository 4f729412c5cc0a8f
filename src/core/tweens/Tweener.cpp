/*
 * Advances a factor between 0 and 1 over time and hands its eased value to TweenUpdateRuntime,
 * which each derived tween implements. Play enables the component, and Update then waits out the
 * delay, adds to the factor, calls the timed callbacks it passed, and either steps, wraps or
 * finishes. Finishing disables the component before calling the finish callbacks, so that these
 * can start another run. The factor is kept between runs, so a tween reversed midway goes back
 * from where it is.
 */
#include "core/tweens/Tweener.h"

#include "engine/assets/ContentCheck.h"
#include "engine/math/Scalar.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace Norvastel::Legacy::Tweens {
namespace {

constexpr float TWEEN_FACTOR_EPSILON = 0.001f;
// The rate used when the duration is not positive: a frame of 0.016 s adds 160 to the factor, so a
// Once tween finishes in that step.
constexpr float INSTANT_RATE = 10000;
constexpr const char* DEFAULT_CALLBACK_KEY = "oldVersionDefaultKey";

// Bends a value towards 1 while keeping both ends: 0.5 becomes 0.75.
float SteepenOut(float t) {
    return 1 - (1 - t) * (1 - t);
}

// Uses floor, so negative values wrap upwards as well: -0.25 gives 0.75.
float Fraction(float value) {
    return value - std::floor(value);
}

} // namespace

// Maps progress to eased progress, keeping 0 and 1 in place. At 0.5, EaseIn gives about 0.29 and
// EaseOut about 0.71; steeper, they give about 0.09 and 0.91. Linear ignores isSteeper.
float Eased(float t, Method method, bool isSteeper) {
    switch (method) {
    case Method::Linear: break;
    case Method::EaseIn: t = 1 - std::sin((1 - t) * PI / 2); return isSteeper ? t * t : t;
    case Method::EaseOut: t = std::sin(t * PI / 2); return isSteeper ? SteepenOut(t) : t;
    case Method::EaseInOut:
        t -= std::sin(2 * PI * t) / (2 * PI);
        // 2t - 1 turns the range into -1 to 1, so both halves can be steepened outwards from the
        // middle, and the sign puts each back on its side. At 0.25 the line above gives about
        // 0.09, and this about 0.02.
        return isSteeper ? Sign(2 * t - 1) * SteepenOut(std::abs(2 * t - 1)) * 0.5f + 0.5f : t;
    }
    return t;
}

void Tweener::Describe(Fields<Tweener>& fields) {
    fields.Add("method", &Tweener::method);
    fields.Add("style", &Tweener::style);
    fields.Add("animationCurve", &Tweener::animationCurve);
    fields.Add("useCurve", &Tweener::useCurve);
    fields.Add("ignoreTimeScale", &Tweener::ignoreTimeScale);
    fields.Add("duration", &Tweener::duration);
    fields.Add("scaleDuration", &Tweener::scaleDuration);
    fields.Add("steeperCurves", &Tweener::steeperCurves);
    fields.Add("invokeWhenFinished", &Tweener::invokeWhenFinished);
    fields.Add("shouldSetBeginStateAtStart", &Tweener::shouldSetBeginStateAtStart);
    fields.Add("playsOnAwake", &Tweener::playsOnAwake);
    fields.Add("notUsedForScreenAnimatingCondition", &Tweener::notUsedForScreenAnimatingCondition);
}

// An empty method name means that nothing is to be called, and passes.
void Tweener::Validate(ContentCheck& check) const {
    const InvokeData& call = invokeWhenFinished;
    if (!call.method.empty())
        check.Require(call.script && call.script->MethodNamed(call.method), "there is no method " + call.method);
}

void Tweener::Awake() {
    if (shouldSetBeginStateAtStart)
        SetBeginStateImmediately();
    SetEnabled(playsOnAwake);
}

// A running tween is in neither end state, even if its factor is exactly 0 or 1.
bool Tweener::IsBeginStateSet() const {
    return !IsEnabled() && factor < TWEEN_FACTOR_EPSILON;
}

bool Tweener::IsEndStateSet() const {
    return !IsEnabled() && factor > 1 - TWEEN_FACTOR_EPSILON;
}

void Tweener::SetBeginState(float startDelay, TweenCallback callback) {
    PlayTo(true, startDelay, std::move(callback));
}

void Tweener::SetEndState(float startDelay, TweenCallback callback) {
    PlayTo(false, startDelay, std::move(callback));
}

// On an inactive object the end is applied at once and the callback called directly, with no delay
// and without being stored. Otherwise the callback replaces all earlier finish callbacks.
void Tweener::PlayTo(bool isBegin, float startDelay, TweenCallback callback) {
    if (!Owner()->IsActiveInHierarchy()) {
        isBegin ? SetBeginStateImmediately() : SetEndStateImmediately();
        callback(*this);
        return;
    }
    SetDelay(startDelay);
    SetOnFinishedDelegate(std::move(callback));
    Play(!isBegin);
}

void Tweener::Play(bool forward) {
    isReversed = !forward;
    SetEnabled(true);
}

void Tweener::SetDelay(float seconds) {
    delay = seconds;
    // The next Update works out a new start time, so the delay counts from that update and not
    // from this call.
    startTime.reset();
}

// Stores the raw factor and passes on the eased one, so that easing never feeds back into the
// progress. A curve is applied on top of the easing, and only if it has keys.
void Tweener::JumpTo(float newFactor, bool isFinished) {
    factor = newFactor;
    const float eased = Eased(factor, method, steeperCurves);
    TweenUpdateRuntime(useCurve && !animationCurve.keys.empty() ? animationCurve.Evaluate(eased) : eased, isFinished);
}

float Tweener::AmountPerDelta() {
    // Recomputed only when a duration changes, because Wrap keeps the ping-pong direction in the
    // sign of amountPerDelta and computing it at each call would lose that. A duration of 2 with a
    // scale of 0.25 lasts 0.5 s, a rate of 2 per second.
    if (duration != cachedDuration || scaleDuration != cachedScaleDuration) {
        cachedDuration = duration;
        cachedScaleDuration = scaleDuration;
        const float seconds = duration * scaleDuration;
        amountPerDelta = seconds > 0 ? 1 / seconds : INSTANT_RATE;
    }
    return isReversed ? -amountPerDelta : amountPerDelta;
}

void Tweener::Update() {
    if (!IsDelayOver())
        return;
    const float oldFactor = factor;
    factor += (ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * AmountPerDelta();
    // Called before wrapping, while the factor may still be beyond 1, so callbacks near the end
    // are not skipped: a step from 0.9 to 1.2 still calls one set at 0.95.
    CallTimedCallbacks(oldFactor);
    // Exactly 0 or 1 still counts as inside, so the run ends on a later step that goes past it.
    if (factor < 0 || factor > 1) {
        if (style == Style::Once) {
            Finish();
            return;
        }
        Wrap();
    }
    JumpTo(factor, false);
}

bool Tweener::IsDelayOver() {
    const double now = ignoreTimeScale ? Time::RealElapsed() : Time::Elapsed();
    if (!startTime)
        startTime = now + delay;
    return now >= *startTime;
}

// By index, and through a copy: a callback may change the list.
void Tweener::CallTimedCallbacks(float oldFactor) {
    // The times are factors, not seconds: a step from 0.45 to 0.55 calls the one at 0.5. In a step
    // where the factor falls, none match.
    for (std::size_t i = 0; i < timedCallbacks.size(); ++i)
        if (const TimedCallback timed = timedCallbacks[i].second; oldFactor < timed.time && timed.time < factor)
            timed.callback(*this);
}

void Tweener::Wrap() {
    if (style == Style::Loop) {
        factor = Fraction(factor);
        return;
    }
    // Ping-pong reflects the overshoot and turns round: 1.25 becomes 0.75 and -0.25 becomes 0.25.
    factor = factor > 1 ? 1 - Fraction(factor) : Fraction(-factor);
    amountPerDelta = -amountPerDelta;
}

void Tweener::Finish() {
    JumpTo(Clamp01(factor), true);
    // Disabled before the callbacks, since doing it afterwards would stop a run that one of them
    // has just started.
    SetEnabled(false);
    for (const TweenCallback& callback : std::vector(onFinished)) // one of them may start the next run
        callback(*this);
    invokeWhenFinished.Call();
}

void Tweener::AddOnFinishedDelegate(TweenCallback callback) {
    if (callback)
        onFinished.push_back(std::move(callback));
}

// Removes only the most recently added match. A reverse iterator's base points one past its
// element, hence the step back.
void Tweener::RemoveOnFinishedDelegate(const TweenCallback& callback) {
    if (const auto last = std::find(onFinished.rbegin(), onFinished.rend(), callback); last != onFinished.rend())
        onFinished.erase(std::prev(last.base()));
}

void Tweener::SetOnFinishedDelegate(TweenCallback callback) {
    onFinished.clear();
    AddOnFinishedDelegate(std::move(callback));
}

// The first callback under a key stays: adding another under the same key does nothing, nor does
// an empty key or callback.
void Tweener::AddTimedCallback(std::string key, float time, TweenCallback callback) {
    const bool isTaken = std::ranges::any_of(timedCallbacks, [&](const auto& entry) { return entry.first == key; });
    if (!key.empty() && callback && !isTaken)
        timedCallbacks.emplace_back(std::move(key), TimedCallback{std::move(callback), time});
}

void Tweener::RemoveTimedCallback(std::string_view key) {
    std::erase_if(timedCallbacks, [&](const auto& entry) { return entry.first == key; });
}

// Works on a single slot under a fixed key; an empty callback clears it.
void Tweener::SetTimedCallback(float time, TweenCallback callback) {
    if (callback)
        AddTimedCallback(DEFAULT_CALLBACK_KEY, time, std::move(callback));
    else
        RemoveTimedCallback(DEFAULT_CALLBACK_KEY);
}

void Tweener::RunWaitTimer(float waitTime, Action<> action) {
    ResetWaitTimer();
    waitTimer = StartRoutine(WaitAndDo(waitTime, std::move(action)));
}

// The parameters are taken by value because the coroutine goes on after RunWaitTimer has returned,
// when references would no longer be valid. With no positive wait time the action runs without
// suspending first.
Routine Tweener::WaitAndDo(float waitTime, Action<> action) {
    if (waitTime > 0)
        co_await Wait::Seconds(waitTime);
    action();
}

} // namespace Norvastel::Legacy::Tweens
