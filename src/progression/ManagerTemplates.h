#pragma once

#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"

// For content checks that span two managers: the other one as its template has it, or none.
template <class T>
engine::Ref<T> FindManagerTemplate() {
    for (const std::string& path : engine::Resources::List("templates/managers/")) {
        const auto root = engine::Resources::Load<engine::SceneObject>(path);
        if (const engine::Ref<T> manager = root ? root->GetComponentInChildren<T>(true) : nullptr)
            return manager;
    }
    return {};
}
