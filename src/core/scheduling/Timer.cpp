#include "core/scheduling/Timer.h"

#include "core/CustomDebug.h"
#include "engine/math/Scalar.h"

#include <algorithm>
#include <utility>

using namespace engine;

std::unique_ptr<Timer> Timer::Create(float maxTime, bool isLoop) {
    if (maxTime >= 0)
        return std::make_unique<Timer>(maxTime, isLoop);
    CustomDebug::LogError("Create Timer ERROR : maxTime < 0!!!");
    return nullptr;
}

void Timer::Start(Callback onFinished) {
    if (isStarted)
        return;
    isStarted = true;
    isPaused = false;
    currentTimer = 0;
    loopCount = 0;
    RearmEvents();
    onFinishedCallback = std::move(onFinished);
}

void Timer::Stop() {
    if (!isStarted)
        return;
    isStarted = false;
    isPaused = false;
    currentTimer = 0;
}

void Timer::Update(float deltaTime) {
    if (!isStarted || isPaused)
        return;
    if (currentTimer > maxTime) {
        Finish();
        return;
    }
    currentTimer += deltaTime;
    OnUpdate(*this, deltaTime);
    TriggerDueEvents(0);
}

void Timer::Finish() {
    isStarted = false;
    const Callback callback = std::exchange(onFinishedCallback, {}); // a listener may start the next run
    OnFinished.Raise(*this);
    callback(*this);
    if (isLoop)
        Start();
}

void Timer::LoopUpdate(float deltaTime) {
    if (!isStarted || isPaused)
        return;
    OnUpdate(*this, deltaTime);
    currentTimer += deltaTime;
    if (currentTimer <= maxTime * static_cast<float>(loopCount + 1))
        TriggerDueEvents(maxTime * static_cast<float>(loopCount));
    else
        FinishLoops();
}

void Timer::FinishLoops() {
    const int loops = maxTime > 0 ? RoundToInt(currentTimer / maxTime) : loopCount + 1;
    for (int passes = loops - std::exchange(loopCount, loops); passes > 0; --passes) {
        for (std::size_t i = 0; i < timerEvents.size(); ++i)
            if (!timerEvents[i].isTriggered)
                Callback{timerEvents[i].action}(*this);
        OnFinished.Raise(*this);
    }
    RearmEvents();
}

// By index, and through a copy of the action: an event may add or remove events.
void Timer::TriggerDueEvents(float runStart) {
    for (std::size_t i = 0; i < timerEvents.size(); ++i) {
        TimerEvent& event = timerEvents[i];
        if (!event.isTriggered && currentTimer >= runStart + event.time) {
            event.isTriggered = true;
            Callback{event.action}(*this);
        }
    }
}

void Timer::RearmEvents() {
    for (TimerEvent& event : timerEvents)
        event.isTriggered = false;
}

Timer::TimerEvent* Timer::FindEvent(std::string_view name) {
    const auto found = std::ranges::find(timerEvents, name, &TimerEvent::name);
    return found == timerEvents.end() ? nullptr : &*found;
}

void Timer::AddEvent(std::string eventName, float time, Callback action) {
    if (!eventName.empty() && !FindEvent(eventName) && time >= 0 && time <= maxTime && action)
        timerEvents.push_back({std::move(eventName), time, std::move(action)});
}

void Timer::SetEventTime(std::string_view eventName, float newTime) {
    if (TimerEvent* event = FindEvent(eventName); event && newTime >= 0)
        event->time = newTime;
}

void Timer::SetEventAction(std::string_view eventName, Callback action) {
    if (TimerEvent* event = FindEvent(eventName); event && action)
        event->action = std::move(action);
}

void Timer::RemoveEvent(std::string_view eventName) {
    std::erase_if(timerEvents, [&](const TimerEvent& event) { return event.name == eventName; });
}

float Timer::CurrentT() const {
    return maxTime > 0 ? Clamp01(currentTimer / maxTime) : 0;
}

float Timer::LoopCurrentT() const {
    return maxTime > 0 ? Clamp01(Repeat(currentTimer, maxTime) / maxTime) : 0;
}

void Timer::SetMaxTime(float seconds) {
    if (seconds >= 0)
        maxTime = seconds;
}
