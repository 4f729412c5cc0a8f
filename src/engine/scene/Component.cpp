/*
 * Connects a component to its owner, the scene, the routine runner and events. Most calls go
 * straight to the owner, so it has to be set before they are used. Changes of state and requests
 * to commit are passed to the current scene.
 */
#include "engine/scene/Component.h"

#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scene.h"

namespace engine {

Ref<SceneObject> Component::Owner() const {
    return owner;
}

Ref<Transform> Component::GetTransform() const {
    return owner->GetTransform();
}

const std::string& Component::Name() const {
    return owner->Name();
}

void Component::SetEnabled(bool enabled) {
    // Setting the same value again does not refresh the scene.
    if (std::exchange(isEnabled, enabled) != enabled)
        Scene::Current().Refresh(*this);
}

bool Component::IsActiveAndEnabled() const {
    return isEnabled && !isBeingDestroyed && owner->IsActiveInHierarchy();
}

bool Component::IsBeingDestroyed() const {
    return isBeingDestroyed || owner->IsBeingDestroyed();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (owner->IsActiveInHierarchy() && !isBeingDestroyed)
        return RoutineRunner::Current().Start(*this, std::move(routine));
    LogError(GetType().Name() + " cannot start a routine on the inactive object " + owner->Path());
    return {};
}

void Component::StopAllRoutines() {
    RoutineRunner::Current().StopAll(*this);
}

void Component::RequestCommit() {
    // The flag keeps a component from being queued twice, however often it asks.
    if (!std::exchange(isCommitRequested, true))
        Scene::Current().waitingToCommit.emplace_back(this);
}

void Component::Subscribe(EventBase& event, const ActionBase& action) {
    // Without a counter the subscription is not tied to disabling, which is how one made in Awake
    // outlasts it.
    event.AddHandler(action, isAwakening ? nullptr : &disableCount);
}

} // namespace engine
