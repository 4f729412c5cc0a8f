#pragma once

#include "core/singletons/SingletonComponent.h"

#include <memory>
#include <vector>

// One delayed or repeating call.
class SchedulerTask {
public:
    float GetRemainingTime() const;

private:
    friend class Scheduler;

    bool IsLive() const { return !isCancelled && target; }
    void Advance();

    engine::Handle target;
    engine::Action<> method;
    float interval = 0; // seconds
    float elapsed = 0;
    bool autoremove = false;
    bool paused = false;
    bool isNeedUnscaledDeltaTime = false;
    bool isCancelled = false;
};

// Runs calls later, for as long as their target exists. A call starts counting in the frame after it was made.
// To cancel or pause one by name, give it as a method, `{this, &Signpost::Wobble}`: no two lambdas are equal.
class Scheduler : public SingletonComponent<Scheduler> {
public:
    std::shared_ptr<SchedulerTask> CallMethodWithDelay(engine::Handle target, engine::Action<> selector, float delay,
                                                       bool isNeedUnscaledDeltaTime = false);
    // At most once a frame. Scheduling a call again only gives it the new interval and restarts its count.
    void ScheduleMethod(engine::Handle target, engine::Action<> selector, float interval = 0,
                        bool isNeedUnscaledDeltaTime = false);

    void UnscheduleMethod(engine::Handle target, const engine::Action<>& selector);
    void UnscheduleAllMethodForTarget(engine::Handle target);
    // Accepts none.
    void UnscheduleTask(const std::shared_ptr<SchedulerTask>& task);

    void PauseMethod(engine::Handle target, const engine::Action<>& selector);
    void UnpauseMethod(engine::Handle target, const engine::Action<>& selector);
    void PauseAllMethodForTarget(engine::Handle target);
    void UnpauseAllMethodForTarget(engine::Handle target);

protected:
    void Update() override;
    int UpdateOrder() const override { return -300; }

private:
    // Without a selector, every live task of the target.
    template <class Visitor>
    void ForEachTask(engine::Handle target, const engine::Action<>* selector, Visitor visit);
    SchedulerTask& AddTask(engine::Handle target, engine::Action<> selector, float interval, bool isUnscaled);

    std::vector<std::shared_ptr<SchedulerTask>> tasks;
};
