#pragma once

#include "engine/scene/SceneObject.h"

#include <concepts>

class ObstacleGeneral;

namespace ObjectCreator {

// A pooled instance, at the anchor's origin, unrotated and of unit scale.
engine::Ref<engine::SceneObject> CreateObject(engine::Ref<engine::SceneObject> objectTemplate,
                                              engine::Ref<engine::Transform> anchor);
// The same, from and to a component of the template's root.
template <std::derived_from<engine::Component> T>
engine::Ref<T> CreateObject(engine::Ref<T> component, engine::Ref<engine::Transform> anchor) {
    return CreateObject(component->Owner(), anchor)->template GetComponent<T>();
}
// The same, left inactive until the ObstacleFollower sees it near the screen.
engine::Ref<ObstacleGeneral> CreateObstacle(engine::Ref<engine::SceneObject> objectTemplate,
                                            engine::Ref<engine::Transform> anchor);

} // namespace ObjectCreator
