/*
 * Searches the object's hierarchy anew on each call and applies a speed, stop, start or reset to
 * the emitters and skeletons found. Clips are held and released through the time scale of the
 * entry on track 0, while SpeedFX sets the skeleton's own, so holding a clip does not lose the
 * chosen speed.
 */
#include "core/effects/SceneObjectAnimationExtension.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Skeleton.h"

using namespace engine;

namespace SceneObjectAnimationExtension {
namespace {

// A skeleton with nothing on track 0 is passed over. Releasing sets the entry to 1, whatever it
// was before.
void SetClipsRunning(Ref<SceneObject> object, bool isRunning) {
    for (const Ref<Skeleton>& skeleton : object->GetComponentsInChildren<Skeleton>())
        if (const std::shared_ptr<TrackEntry> entry = skeleton->Current(0))
            entry->timeScale = isRunning ? 1 : 0;
}

} // namespace

void SpeedFX(Ref<SceneObject> object, float speed) {
    for (const Ref<Skeleton>& skeleton : object->GetComponentsInChildren<Skeleton>())
        skeleton->timeScale = speed;
    for (const Ref<ParticleEmitter>& emitter : object->GetComponentsInChildren<ParticleEmitter>())
        emitter->simulationSpeed = speed;
}

void ResetAnimationToStart(Ref<SceneObject> object) {
    SetClipsRunning(object, false);
    for (const Ref<Skeleton>& skeleton : object->GetComponentsInChildren<Skeleton>()) {
        if (const std::shared_ptr<TrackEntry> entry = skeleton->Current(0))
            entry->time = 0;
        // A step of zero length takes up the rewound time without moving past it.
        skeleton->Advance(0);
    }
}

void ResetFX(Ref<SceneObject> object) {
    StopFX(object, true);
    ResetAnimationToStart(object);
    // The clips are still held after the rewind, so playing must come last.
    PlayFX(object);
}

void StopFX(Ref<SceneObject> object, bool cleanup) {
    // The search already yields the emitters further down, so each one is told to act without its
    // children.
    for (const Ref<ParticleEmitter>& emitter : object->GetComponentsInChildren<ParticleEmitter>())
        emitter->Stop(false, cleanup ? ParticleStop::StopEmittingAndClear : ParticleStop::StopEmitting);
    SetClipsRunning(object, false);
}

void PlayFX(Ref<SceneObject> object) {
    for (const Ref<ParticleEmitter>& emitter : object->GetComponentsInChildren<ParticleEmitter>())
        emitter->Play(false);
    SetClipsRunning(object, true);
}

} // namespace SceneObjectAnimationExtension
