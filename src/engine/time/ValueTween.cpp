/*
 * Runs a tween as a routine of the owning component, reporting one value a frame.
 */
#include "engine/time/ValueTween.h"

#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

Routine Run(float from, float to, float seconds, Curve curve, Action<float> onValue) {
    // With seconds at 0 or below the loop is skipped, which also avoids the division by zero.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::DeltaTime()) {
        onValue(LerpUnclamped(from, to, curve.Evaluate(elapsed / seconds)));
        co_await Wait::NextFrame();
    }
    // Gives the exact end value, whatever the curve ends on.
    onValue(to);
}

} // namespace

void ValueTween::Start(Component& owner, float from, float to, float seconds, Curve curve, Action<float> onValue) {
    Stop();
    if (owner.Owner()->IsActiveInHierarchy())
        routine = owner.StartRoutine(Run(from, to, seconds, std::move(curve), std::move(onValue)));
    else
        onValue(to);
}

} // namespace engine
