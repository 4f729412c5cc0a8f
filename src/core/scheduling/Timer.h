#pragma once

#include "engine/base/Event.h"
#include "engine/math/Curve.h"

#include <memory>
#include <string>
#include <vector>

// A countdown that its owner advances, with named events along the way. It is made stopped.
class Timer {
public:
    using Callback = engine::Action<Timer&>;
    using UpdateCallback = engine::Action<Timer&, float>;

    explicit Timer(float maxTime = 0, bool isLoop = false) : maxTime(maxTime), isLoop(isLoop) {}
    virtual ~Timer() = default;
    // None for a duration that is negative or not a number.
    static std::unique_ptr<Timer> Create(float maxTime, bool isLoop = false);

    engine::Event<Timer&> OnFinished;
    UpdateCallback OnUpdate;

    // Ignored while it runs. The callback is for this run only.
    void Start(Callback onFinished = {});
    void Pause() { isPaused = isStarted; }
    void Resume() { isPaused = false; }
    // Raises nothing.
    void Stop();

    // The end is reported on the step after the one that passed MaxTime.
    void Update(float deltaTime);
    // Never ends: the time runs on, and OnFinished is raised for each MaxTime of it.
    void LoopUpdate(float deltaTime);

    // Ignored without a name or an action, with a name that is taken, or at a time outside the run.
    void AddEvent(std::string eventName, float time, Callback action);
    void SetEventTime(std::string_view eventName, float newTime);
    void SetEventAction(std::string_view eventName, Callback action);
    void RemoveEvent(std::string_view eventName);

    // Progress from 0 to 1: of the run, and of the current loop.
    virtual float CurrentT() const;
    float LoopCurrentT() const;

    float MaxTime() const { return maxTime; }
    // A negative time is ignored.
    void SetMaxTime(float seconds);
    bool IsLoop() const { return isLoop; }
    void SetIsLoop(bool loop) { isLoop = loop; }
    float CurrentTime() const { return currentTimer; }
    bool IsStarted() const { return isStarted; }
    bool IsPaused() const { return isPaused; }
    bool IsFinished() const { return !isStarted; }
    int LoopCount() const { return loopCount; }

private:
    struct TimerEvent {
        std::string name;
        float time = 0;
        Callback action;
        bool isTriggered = false;
    };

    TimerEvent* FindEvent(std::string_view name);
    void TriggerDueEvents(float runStart);
    void RearmEvents();
    void Finish();
    void FinishLoops();

    float maxTime;
    bool isLoop;
    float currentTimer = 0;
    bool isStarted = false;
    bool isPaused = false;
    int loopCount = 0;
    std::vector<TimerEvent> timerEvents;
    Callback onFinishedCallback;
};

// A timer whose progress is read through a curve.
class CurveTimer : public Timer {
public:
    CurveTimer(float maxTime, bool isLoop, engine::Curve curve) : Timer(maxTime, isLoop), curve(std::move(curve)) {}

    float CurrentT() const override { return curve.Evaluate(Timer::CurrentT()); }

private:
    engine::Curve curve;
};
