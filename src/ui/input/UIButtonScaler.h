#pragma once

#include "core/tweens/Tweener.h"
#include "engine/math/Curve.h"

class spxUIItem;

// Shrinks its object while a button is held.
class UIButtonScaler : public engine::Component {
public:
    static void Describe(engine::Fields<UIButtonScaler>& fields);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // The way down, or the way up.
    struct Motion {
        float duration;
        engine::Vector3 scale;
        Method method = Method::Linear;
        bool useCurve = true;
        engine::Curve curve = engine::Curve::Linear();

        static void Describe(engine::Fields<Motion>& fields);
    };

    void ButtonDown() { Begin(down); }
    void ButtonUp() { Begin(up); }
    void Begin(const Motion& motion);
    engine::Routine ScaleTween(const Motion& motion);
    void SetScale(engine::Vector3 scale);

    engine::Ref<spxUIItem> myItem; // by default the one on this object
    Motion down{0.1f, {0.9f, 0.9f, 0.9f}};
    Motion up{0.5f, engine::Vector3::One()};
    bool cachedUpScaleOnAwake = true;
    bool useOnReleaseInsteadOfOnUp = false;
    bool isIgnoringTimeScale = false;
    bool isScaleBoxCollider = false; // otherwise a collider here keeps its size, which is doubled on retina

    std::optional<engine::Vector3> cachedBoxColliderOriginSize;
    engine::RoutineHandle running;
};
