#include "core/pools/ObjectCreator.h"

#include "core/pools/PoolManager.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

Ref<SceneObject> ObjectCreator::CreateObject(Ref<SceneObject> objectTemplate, Ref<Transform> anchor) {
    return PoolManager::Instance()->PoolForObject(objectTemplate)->Pop([anchor](Ref<SceneObject> object) {
        object->GetTransform()->SetParent(anchor, false);
        object->GetTransform()->ResetLocal();
    });
}
