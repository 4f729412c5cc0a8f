#pragma once

#include "engine/base/Event.h"

// A countdown for a time label, advanced by its owner.
class GUITimer {
public:
    explicit GUITimer(float timerStartValue = 0) : timerInSeconds(timerStartValue), isActive(timerStartValue > 0) {}

    // Raised on passing a whole second and on running out, with the whole seconds that were left before the step.
    engine::Event<int> OnTimerChanged;

    void UpdateTimer(float deltaTime);

    float TimerInSeconds() const { return timerInSeconds; }
    void SetTimerInSeconds(float seconds) { timerInSeconds = seconds; }
    bool IsActive() const { return isActive; }
    void SetIsActive(bool active) { isActive = active; }
    int TimeLeft() const;

private:
    float timerInSeconds;
    bool isActive;
};
