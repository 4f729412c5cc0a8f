/*
 * Polls the host's network state on a timer and raises the event when it differs from the last one
 * known.
 */
#include "platform/device/NxInternetReachabilityManager.h"

#include "engine/time/Time.h"

using namespace engine;

void NxInternetReachabilityManager::Describe(Fields<NxInternetReachabilityManager>& fields) {
    fields.Add("secondsForCheckReachability", &NxInternetReachabilityManager::secondsForCheckReachability);
}

void NxInternetReachabilityManager::SetInternetReachability(Reachability reachability) {
    // The new state is stored before the event is raised, so listeners that read
    // InternetReachability see it.
    if (std::exchange(internetReachability, reachability) != reachability)
        OnInternetReachabilityChanged.Raise(reachability);
}

void NxInternetReachabilityManager::Awake() {
    SingletonComponent::Awake();
    internetReachability = Application::NetworkReachability();
    // Raised directly, because a first reading of NotReachable equals the initial value and the
    // setter would stay silent.
    OnInternetReachabilityChanged.Raise(internetReachability);
}

void NxInternetReachabilityManager::Update() {
    currentReachablilityCheckDuration += Time::UnscaledDeltaTime();
    if (currentReachablilityCheckDuration < secondsForCheckReachability)
        return;
    currentReachablilityCheckDuration = 0;
    SetInternetReachability(Application::NetworkReachability());
}
