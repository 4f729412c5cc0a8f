#pragma once

#include "core/tweens/Tweener.h"

// From its begin state to its end, wherever it was.
inline void ReplayTween(Tweener& tween, TweenCallback onFinished = {}) {
    tween.SetBeginStateImmediately();
    tween.SetEndState(0, std::move(onFinished));
}
