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
        engine::Vector3 toScale;
        Method method;
        const engine::Curve* curve;
    };

    void ButtonDown() { Begin({downDuration, downScale, downMethod, useDownCurve ? &downCurve : nullptr}); }
    void ButtonUp() { Begin({upDuration, upScale, upMethod, useUpCurve ? &upCurve : nullptr}); }
    void Begin(const Motion& motion);
    engine::Routine ScaleTween(Motion motion);
    void SetScale(engine::Vector3 scale);

    engine::Ref<spxUIItem> myItem; // by default the one on this object
    float downDuration = 0.1f;
    float upDuration = 0.5f;
    engine::Vector3 downScale{0.9f, 0.9f, 0.9f};
    engine::Vector3 upScale = engine::Vector3::One();
    Method downMethod = Method::Linear;
    Method upMethod = Method::Linear;
    bool useDownCurve = true;
    bool useUpCurve = true;
    engine::Curve downCurve = engine::Curve::Linear();
    engine::Curve upCurve = engine::Curve::Linear();
    bool cachedUpScaleOnAwake = true;
    bool useOnReleaseInsteadOfOnUp = false;
    bool isIgnoringTimeScale = false;
    bool isScaleBoxCollider = false; // otherwise a collider here keeps its size, which is doubled on retina

    std::optional<engine::Vector3> cachedBoxColliderOriginSize;
    engine::RoutineHandle running;
};
