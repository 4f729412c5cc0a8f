#pragma once

#include "engine/base/Event.h"
#include "engine/math/Vector.h"
#include "engine/scene/Routine.h"

namespace engine {

class SceneObject;
class Transform;

// One piece of behaviour on a scene object. Hooks may re-parent, deactivate and destroy; what they throw is logged.
class Component : public Object {
public:
    Ref<SceneObject> Owner() const;
    Ref<Transform> GetTransform() const;
    const std::string& Name() const;

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool HasAwoken() const { return hasAwoken; }
    // From Destroy until the end of the frame.
    bool IsBeingDestroyed() const;

    // These search the owner, and are defined in SceneObject.h.
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetComponentInParent() const;

    // Runs at once up to its first wait. It dies when the object is deactivated or the component destroyed, but not
    // when the component is merely disabled. On an inactive object it is an error, and nothing runs.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    // Once, when the object is first active, even if this component is disabled. Everything that becomes active
    // together wakes, parents first, before any of it is enabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before the first update.
    virtual void Start() {}
    virtual void Update() {}
    // After the updates and routines: where skeletons and particles advance.
    virtual void Animate() {}
    virtual void LateUpdate() {}
    // Once before drawing, if RequestCommit was called since the last time.
    virtual void Commit() {}
    virtual void OnDisable() {}
    // At the end of the frame in which it was destroyed, or with the world; only if it has awoken.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}
    // Where ImmediateGui controls are declared, once a frame.
    virtual void OnImmediateGui() {}

    // Lower goes first in every phase; components of equal order go in the order they were enabled.
    virtual int UpdateOrder() const { return 0; }

    void RequestCommit();

    // Subscribes one of this component's methods, or a lambda, until the component is next disabled. A subscription
    // made in Awake lasts until it is destroyed.
    template <class Self, class Result, class... Params, class... Args>
    void Listen(Event<Args...>& event, Result (Self::*method)(Params...)) {
        Subscribe(event, Action<Args...>(static_cast<Self*>(this), method));
    }
    template <class Function, class... Args>
    void Listen(Event<Args...>& event, Function function) {
        Subscribe(event, Action<Args...>(this, std::move(function)));
    }
    template <class Self, class Result, class... Params, class... Args>
    void StopListening(Event<Args...>& event, Result (Self::*method)(Params...)) {
        event.Remove({static_cast<Self*>(this), method});
    }

private:
    friend class Scene;
    friend class SceneObject;
    friend class RoutineRunner;
    friend class Transform;

    void Subscribe(EventBase& event, const ActionBase& action);

    SceneObject* owner = nullptr;
    std::uint32_t disableCount = 0;
    std::uint32_t runningIndex = 0;
    std::uint32_t routineCount = 0;
    bool isEnabled = true;
    bool hasAwoken = false;
    bool isAwakening = false;
    bool isRunning = false; // between OnEnable and OnDisable
    bool hasStarted = false;
    bool isCommitRequested = false;
    bool isBeingDestroyed = false;
    bool hasEnded = false; // OnDestroy has had its turn
};

} // namespace engine
