#pragma once

#include "core/tweens/Tweener.h"

class GUILayoutCell;

namespace Norvastel::Legacy::Tweens {

// Grows or shrinks a layout cell, and its neighbours with it.
class TweenGUICellSize : public Tweener {
public:
    static void Describe(engine::Fields<TweenGUICellSize>& fields);

    float beginSize = 0;
    float endSize = 0;
    engine::Ref<GUILayoutCell> target;

protected:
    void TweenUpdateRuntime(float factor, bool isFinished) override;
};

// Scales the picture of its object's sprite, and leaves the transform alone.
class TweenSpxSpriteScale : public Tweener {
public:
    static void Describe(engine::Fields<TweenSpxSpriteScale>& fields);

    engine::Vector3 beginScale;
    engine::Vector3 endScale;

protected:
    void TweenUpdateRuntime(float factor, bool isFinished) override;
};

} // namespace Norvastel::Legacy::Tweens
