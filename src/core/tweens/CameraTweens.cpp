/*
 * Tweens three properties of a camera: orthographic size, field of view and viewport height.
 * Describe registers the fields of each on top of Tweener's, and TweenUpdateRuntime turns the
 * factor into a value for the Camera on the same object. Without a camera the step changes
 * nothing.
 */
#include "core/tweens/CameraTweens.h"

#include "engine/render/Camera.h"

using namespace engine;

namespace Norvastel::Legacy::Tweens {

void TweenCameraSize::Describe(Fields<TweenCameraSize>& fields) {
    fields.Base<Tweener>();
    fields.Add("beginSize", &TweenCameraSize::beginSize);
    fields.Add("endSize", &TweenCameraSize::endSize);
}

void TweenCameraSize::TweenUpdateRuntime(float factor, bool) {
    // The factor is not clamped, so it may overshoot: from 5 to 10, a factor of 1.2 gives 11.
    if (const Ref<Camera> camera = GetComponent<Camera>())
        camera->SetOrthographicSize(LerpUnclamped(beginSize, endSize, factor));
}

void TweenFOV::Describe(Fields<TweenFOV>& fields) {
    fields.Base<Tweener>();
    fields.Add("beginFOV", &TweenFOV::beginFOV);
    fields.Add("endFOV", &TweenFOV::endFOV);
}

void TweenFOV::Update() {
    // Raised before the base class steps, so listeners still see the field of view from before
    // this update.
    OnFovUpdate.Raise();
    Tweener::Update();
}

void TweenFOV::TweenUpdateRuntime(float factor, bool) {
    if (const Ref<Camera> camera = GetComponent<Camera>())
        camera->fieldOfView = LerpUnclamped(beginFOV, endFOV, factor);
}

void TweenCameraHeight::Describe(Fields<TweenCameraHeight>& fields) {
    fields.Base<Tweener>();
    fields.Add("beginHeight", &TweenCameraHeight::beginHeight);
    fields.Add("endHeight", &TweenCameraHeight::endHeight);
}

void TweenCameraHeight::TweenUpdateRuntime(float factor, bool) {
    const float height = LerpUnclamped(beginHeight, endHeight, factor);
    // Half of what is left goes below the band: a height of 0.5 starts at 0.25 and ends at 0.75.
    if (const Ref<Camera> camera = GetComponent<Camera>())
        camera->viewport = {0, (1 - height) / 2, 1, height};
}

} // namespace Norvastel::Legacy::Tweens
