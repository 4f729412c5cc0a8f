/*
 * Keeps the last network state seen and the time since the last check. A listener must be added
 * before Awake to hear the first reading through the static event.
 */
#pragma once

#include "core/singletons/SingletonComponent.h"
#include "engine/host/Application.h"

// Looks at the network every few seconds, paused or not.
class NxInternetReachabilityManager : public SingletonComponent<NxInternetReachabilityManager> {
public:
    static void Describe(engine::Fields<NxInternetReachabilityManager>& fields);

    // Also with the first reading.
    static inline engine::Event<engine::Reachability> OnInternetReachabilityChanged;

    engine::Reachability InternetReachability() const { return internetReachability; }
    // A state set from outside lasts until the next check replaces it with the host's answer.
    void SetInternetReachability(engine::Reachability reachability);

protected:
    void Awake() override;
    void Update() override;

private:
    // Zero or less makes every Update a check.
    float secondsForCheckReachability = 3;

    engine::Reachability internetReachability = engine::Reachability::NotReachable;
    float currentReachablilityCheckDuration = 0;
};
