/*
 * Takes instances from the template's pool and places them under their anchor before their pool
 * hooks run.
 */
#include "core/pools/ObjectCreator.h"

#include "core/pools/PoolManager.h"
#include "engine/scene/SceneObject.h"
#include "obstacles/ObstacleFollower.h"
#include "obstacles/ObstacleGeneral.h"

using namespace engine;

Ref<SceneObject> ObjectCreator::CreateObject(Ref<SceneObject> objectTemplate, Ref<Transform> anchor) {
    return PoolManager::Instance()->PoolForObject(objectTemplate)->Pop([anchor](Ref<SceneObject> object) {
        object->GetTransform()->SetParent(anchor, false);
        object->GetTransform()->ResetLocal();
    });
}

Ref<ObstacleGeneral> ObjectCreator::CreateObstacle(Ref<SceneObject> objectTemplate, Ref<Transform> anchor) {
    const Ref<ObstacleGeneral> obstacle = CreateObject(objectTemplate, anchor)->GetComponent<ObstacleGeneral>();
    // Pop has run the hooks by now, while the obstacle could still be active; deactivating it
    // earlier would hide it from GatherActive. The template's root must carry an ObstacleGeneral.
    obstacle->Owner()->SetActive(false);
    ObstacleFollower::Instance()->AddFollowObstacle(obstacle);
    return obstacle;
}
