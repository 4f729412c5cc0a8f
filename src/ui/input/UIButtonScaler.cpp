#include "ui/input/UIButtonScaler.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "ui/input/spxUIItem.h"
#include "ui/sizing/SizeSetter.h"
#include "ui/sizing/spxSystem.h"

#include <cmath>

using namespace engine;

void UIButtonScaler::Motion::Describe(Fields<Motion>& fields) {
    fields.Add("duration", &Motion::duration);
    fields.Add("scale", &Motion::scale);
    fields.Add("curve", &Motion::curve);
    fields.Add("useCurve", &Motion::useCurve);
    fields.Add("method", &Motion::method);
}

void UIButtonScaler::Describe(Fields<UIButtonScaler>& fields) {
    fields.Add("myItem", &UIButtonScaler::myItem);
    fields.Add("down", &UIButtonScaler::down);
    fields.Add("up", &UIButtonScaler::up);
    fields.Add("cachedUpScaleOnAwake", &UIButtonScaler::cachedUpScaleOnAwake);
    fields.Add("useOnReleaseInsteadOfOnUp", &UIButtonScaler::useOnReleaseInsteadOfOnUp);
    fields.Add("isIgnoringTimeScale", &UIButtonScaler::isIgnoringTimeScale);
    fields.Add("isScaleBoxCollider", &UIButtonScaler::isScaleBoxCollider);
}

void UIButtonScaler::Awake() {
    if (!myItem)
        myItem = GetComponent<spxUIItem>();
    if (!cachedUpScaleOnAwake)
        return;
    if (const Ref<SizeSetter> setter = GetComponent<SizeSetter>())
        setter->Init();
    up.scale = GetTransform()->LocalScale();
}

void UIButtonScaler::OnEnable() {
    if (myItem) {
        Listen(myItem->OnDown, &UIButtonScaler::ButtonDown);
        Listen(useOnReleaseInsteadOfOnUp ? myItem->OnRelease : myItem->OnUp, &UIButtonScaler::ButtonUp);
    }
    SetScale(up.scale);
}

void UIButtonScaler::Begin(const Motion& motion) {
    running.Stop();
    running = StartRoutine(ScaleTween(motion));
}

Routine UIButtonScaler::ScaleTween(const Motion& motion) {
    const Vector3 fromScale = GetTransform()->LocalScale();
    for (float elapsedTime = 0; elapsedTime < motion.duration;) {
        float amount = Eased(elapsedTime / motion.duration, motion.method, motion.method == Method::EaseInOut);
        if (motion.useCurve && !motion.curve.keys.empty())
            amount = motion.curve.Evaluate(amount);
        SetScale(LerpUnclamped(fromScale, motion.scale, amount));
        co_await Wait::NextFrame();
        elapsedTime += isIgnoringTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    }
    SetScale(motion.scale);
}

void UIButtonScaler::SetScale(Vector3 scale) {
    GetTransform()->SetLocalScale(scale);
    const Ref<BoxCollider> collider = isScaleBoxCollider ? nullptr : GetComponent<BoxCollider>();
    if (!collider)
        return;
    if (!cachedBoxColliderOriginSize)
        cachedBoxColliderOriginSize = collider->size * spxSystem::RetinaFactor();
    collider->size = *cachedBoxColliderOriginSize / (scale.x == 0 ? 1 : std::abs(scale.x));
}
