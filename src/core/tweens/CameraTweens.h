#pragma once

#include "core/tweens/Tweener.h"

// The tweens of the camera on their own object.
namespace Norvastel::Legacy::Tweens {

// Of half the view's height.
class TweenCameraSize : public Tweener {
public:
    static void Describe(engine::Fields<TweenCameraSize>& fields);

    float beginSize = 0;
    float endSize = 0;

protected:
    void TweenUpdateRuntime(float factor, bool isFinished) override;
};

class TweenFOV : public Tweener {
public:
    static void Describe(engine::Fields<TweenFOV>& fields);

    // Before each step, during the delay too.
    engine::Event<> OnFovUpdate;

    float beginFOV = 0; // degrees
    float endFOV = 0;

protected:
    void Update() override;
    void TweenUpdateRuntime(float factor, bool isFinished) override;
};

// Narrows the view to a band across the middle of the screen; heights are shares of the screen's.
class TweenCameraHeight : public Tweener {
public:
    static void Describe(engine::Fields<TweenCameraHeight>& fields);

    float beginHeight = 0;
    float endHeight = 0;

protected:
    void TweenUpdateRuntime(float factor, bool isFinished) override;
};

} // namespace Norvastel::Legacy::Tweens
