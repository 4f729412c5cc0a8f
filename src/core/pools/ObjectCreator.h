#pragma once

#include "engine/scene/Component.h"

class ObstacleGeneral;

namespace ObjectCreator {

// A pooled instance, at the anchor's origin, unrotated and of unit scale.
engine::Ref<engine::SceneObject> CreateObject(engine::Ref<engine::SceneObject> objectTemplate,
                                              engine::Ref<engine::Transform> anchor);
// The same, left inactive until the ObstacleFollower sees it near the screen.
engine::Ref<ObstacleGeneral> CreateObstacle(engine::Ref<engine::SceneObject> objectTemplate,
                                            engine::Ref<engine::Transform> anchor);

} // namespace ObjectCreator
