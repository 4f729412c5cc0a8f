#include "core/scheduling/Scheduler.h"

#include "core/CustomDebug.h"
#include "engine/math/Scalar.h"
#include "engine/time/Time.h"

#include <fmt/core.h>

using namespace engine;

float SchedulerTask::GetRemainingTime() const {
    return Clamp(interval - elapsed, 0, interval);
}

void SchedulerTask::Advance() {
    if (paused || !IsLive())
        return;
    elapsed += isNeedUnscaledDeltaTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (elapsed < interval)
        return;
    elapsed -= interval;
    isCancelled = autoremove; // first, so that the call may throw, or schedule itself anew
    RunGuarded(method);
}

template <class Visitor>
void Scheduler::ForEachTask(Handle target, const Action<>* selector, Visitor visit) {
    for (const std::shared_ptr<SchedulerTask>& task : tasks)
        if (task->IsLive() && task->target == target && (!selector || task->method == *selector))
            visit(*task);
}

SchedulerTask& Scheduler::AddTask(Handle target, Action<> selector, float interval, bool isUnscaled) {
    SchedulerTask& task = *tasks.emplace_back(std::make_shared<SchedulerTask>());
    task.target = target;
    task.method = std::move(selector);
    task.interval = interval;
    task.isNeedUnscaledDeltaTime = isUnscaled;
    return task;
}

std::shared_ptr<SchedulerTask> Scheduler::CallMethodWithDelay(Handle target, Action<> selector, float delay,
                                                              bool isNeedUnscaledDeltaTime) {
    AddTask(target, std::move(selector), delay, isNeedUnscaledDeltaTime).autoremove = true;
    return tasks.back();
}

void Scheduler::ScheduleMethod(Handle target, Action<> selector, float interval, bool isNeedUnscaledDeltaTime) {
    bool isScheduled = false;
    ForEachTask(target, &selector, [&](SchedulerTask& task) {
        CustomDebug::Log(fmt::format("Scheduler: update interval for method of {} from: {} to: {}",
                                     PlainName(typeid(*target.GetObject())), task.interval, interval));
        task.interval = interval;
        task.elapsed = 0;
        isScheduled = true;
    });
    if (!isScheduled)
        AddTask(target, std::move(selector), interval, isNeedUnscaledDeltaTime);
}

void Scheduler::UnscheduleMethod(Handle target, const Action<>& selector) {
    ForEachTask(target, &selector, [](SchedulerTask& task) { task.isCancelled = true; });
}

void Scheduler::UnscheduleAllMethodForTarget(Handle target) {
    ForEachTask(target, nullptr, [](SchedulerTask& task) { task.isCancelled = true; });
}

void Scheduler::UnscheduleTask(const std::shared_ptr<SchedulerTask>& task) {
    if (task)
        task->isCancelled = true;
}

void Scheduler::PauseMethod(Handle target, const Action<>& selector) {
    ForEachTask(target, &selector, [](SchedulerTask& task) { task.paused = true; });
}

void Scheduler::UnpauseMethod(Handle target, const Action<>& selector) {
    ForEachTask(target, &selector, [](SchedulerTask& task) { task.paused = false; });
}

void Scheduler::PauseAllMethodForTarget(Handle target) {
    ForEachTask(target, nullptr, [](SchedulerTask& task) { task.paused = true; });
}

void Scheduler::UnpauseAllMethodForTarget(Handle target) {
    ForEachTask(target, nullptr, [](SchedulerTask& task) { task.paused = false; });
}

void Scheduler::Update() {
    std::erase_if(tasks, [](const std::shared_ptr<SchedulerTask>& task) { return !task->IsLive(); });
    // What the calls add lies beyond the count, and waits for the next frame.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i)
        tasks[i]->Advance();
}
