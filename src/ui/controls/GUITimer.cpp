/*
 * Counts seconds down to zero and reports each step that changes the truncated whole seconds or
 * ends the run.
 */
#include "ui/controls/GUITimer.h"

#include "engine/math/Scalar.h"

int GUITimer::TimeLeft() const {
    return engine::TruncateToInt(timerInSeconds);
}

void GUITimer::UpdateTimer(float deltaTime) {
    if (timerInSeconds <= 0 || !isActive)
        return;
    const int before = TimeLeft();
    timerInSeconds -= deltaTime;
    if (timerInSeconds <= 0) {
        timerInSeconds = 0;
        isActive = false;
    }
    // From 0.4 to 0 the whole seconds stay 0, so running out needs its own test.
    if (!isActive || TimeLeft() != before)
        OnTimerChanged.Raise(before);
}
