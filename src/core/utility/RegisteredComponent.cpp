/*
 * Keeps one list of components, which each joins in Awake and leaves in OnDestroy; the lookups by
 * type scan that list. A subclass that overrides either method must call the base one, or its
 * registration no longer matches its life.
 */
#include "core/utility/RegisteredComponent.h"

#include "core/CustomDebug.h"
#include "core/utility/ArrayExtention.h"
#include "engine/base/WorldLocal.h"

using namespace engine;

void RegisteredComponent::Awake() {
    RegisteredComponentController::Register(this);
}

void RegisteredComponent::OnDestroy() {
    RegisteredComponentController::Unregister(this);
}

std::vector<Ref<RegisteredComponent>>& RegisteredComponentController::All() {
    // Built on the first call, so it does not depend on the order in which statics are set up.
    static WorldLocal<std::vector<Ref<RegisteredComponent>>> components;
    return *components;
}

void RegisteredComponentController::Register(Ref<RegisteredComponent> component) {
    if (ArrayExtention::ArrayContains(All(), component))
        CustomDebug::LogError("RegisteredComponentController error: Tried to register same instance twice", component);
    else
        All().push_back(component);
}

void RegisteredComponentController::Unregister(Ref<RegisteredComponent> component) {
    // Erasing keeps the order of the rest. A count of 0 means that it never registered or has
    // already left.
    if (std::erase(All(), component) == 0)
        CustomDebug::LogError("RegisteredComponentController error: Tried to unregister unknown instance", component);
}
