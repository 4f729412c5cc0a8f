#pragma once

#include "engine/scene/Component.h"

// Drives every emitter and skeleton at and below an object together.
namespace SceneObjectAnimationExtension {

void SpeedFX(engine::Ref<engine::SceneObject> object, float speed);
// Holds each skeleton at the first moment of its clip.
void ResetAnimationToStart(engine::Ref<engine::SceneObject> object);
// Starts everything over.
void ResetFX(engine::Ref<engine::SceneObject> object);
// With cleanup the live particles go too.
void StopFX(engine::Ref<engine::SceneObject> object, bool cleanup);
void PlayFX(engine::Ref<engine::SceneObject> object);

} // namespace SceneObjectAnimationExtension
