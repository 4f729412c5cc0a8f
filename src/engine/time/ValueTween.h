#pragma once

#include "engine/base/Action.h"
#include "engine/math/Curve.h"
#include "engine/scene/Routine.h"

namespace engine {

class Component;

// Takes one number from a value to another along a curve, in scaled time. A member of the component that uses it.
class ValueTween {
public:
    // Replaces the tween that is running. It reports every frame, the end value last, and dies like a routine when
    // the owner's object is deactivated. On an inactive object it reports the end value at once.
    void Start(Component& owner, float from, float to, float seconds, Curve curve, Action<float> onValue);
    void Stop() { routine.Stop(); }
    bool IsRunning() const { return routine.IsRunning(); }

private:
    RoutineHandle routine;
};

} // namespace engine
