/*
 * Tweens the object's scale down on a press and back up after it, and resizes a box collider
 * against the scale so that its extent holds. ButtonDown and ButtonUp both go through Begin, which
 * stops the running tween first, and SetScale applies each frame's value. Awake must settle myItem
 * and upScale before OnEnable uses them.
 */
#include "ui/input/UIButtonScaler.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "ui/input/spxUIItem.h"
#include "ui/sizing/SizeSetter.h"
#include "ui/sizing/spxSystem.h"

#include <cmath>

using namespace engine;

void UIButtonScaler::Describe(Fields<UIButtonScaler>& fields) {
    fields.Add("myItem", &UIButtonScaler::myItem);
    fields.Add("downDuration", &UIButtonScaler::downDuration);
    fields.Add("upDuration", &UIButtonScaler::upDuration);
    fields.Add("downScale", &UIButtonScaler::downScale);
    fields.Add("upScale", &UIButtonScaler::upScale);
    fields.Add("downMethod", &UIButtonScaler::downMethod);
    fields.Add("upMethod", &UIButtonScaler::upMethod);
    fields.Add("useDownCurve", &UIButtonScaler::useDownCurve);
    fields.Add("useUpCurve", &UIButtonScaler::useUpCurve);
    fields.Add("downCurve", &UIButtonScaler::downCurve);
    fields.Add("upCurve", &UIButtonScaler::upCurve);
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
    // With caching on, this replaces the configured upScale; the setter is initialised first so
    // that the scale is read after it.
    upScale = GetTransform()->LocalScale();
}

void UIButtonScaler::OnEnable() {
    if (myItem) {
        Listen(myItem->OnDown, &UIButtonScaler::ButtonDown);
        // OnUp also comes when the touch slides off the item, OnRelease only when it is let go.
        Listen(useOnReleaseInsteadOfOnUp ? myItem->OnRelease : myItem->OnUp, &UIButtonScaler::ButtonUp);
    }
    SetScale(upScale);
}

void UIButtonScaler::Begin(const Motion& motion) {
    running.Stop();
    running = StartRoutine(ScaleTween(motion));
}

// Motion is taken by value because Begin's argument is a temporary that is gone after the first
// wait.
Routine UIButtonScaler::ScaleTween(Motion motion) {
    const Vector3 fromScale = GetTransform()->LocalScale();
    // A duration of zero skips the loop and its division and goes straight to the end scale.
    for (float elapsedTime = 0; elapsedTime < motion.duration;) {
        float amount = Eased(elapsedTime / motion.duration, motion.method, motion.method == Method::EaseInOut);
        if (motion.curve && !motion.curve->keys.empty())
            amount = motion.curve->Evaluate(amount);
        SetScale(LerpUnclamped(fromScale, motion.toScale, amount));
        co_await Wait::NextFrame();
        elapsedTime += isIgnoringTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    }
    SetScale(motion.toScale);
}

void UIButtonScaler::SetScale(Vector3 scale) {
    GetTransform()->SetLocalScale(scale);
    const Ref<BoxCollider> collider = isScaleBoxCollider ? nullptr : GetComponent<BoxCollider>();
    if (!collider)
        return;
    // Cached once, so that later calls don't start from an already adjusted size.
    if (!cachedBoxColliderOriginSize)
        cachedBoxColliderOriginSize = collider->size * spxSystem::RetinaFactor();
    // At scale 0.9 a size of 100 becomes 111.1, which comes out as 100 again once scaled; x stands
    // for all axes.
    collider->size = *cachedBoxColliderOriginSize / (scale.x == 0 ? 1 : std::abs(scale.x));
}
