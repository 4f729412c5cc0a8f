/*
 * Chooses between a pool and plain creation or destruction by whether the object carries a
 * PoolableObjectInfo.
 */
#include "core/pools/ObjectPoolHelper.h"

#include "core/pools/PoolManager.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void ObjectPoolHelper::ReturnToPool(Ref<SceneObject> object) {
    if (const Ref<PoolableObjectInfo> info = object->GetComponent<PoolableObjectInfo>())
        info->ReturnToPool();
    else
        Destroy(object);
}

Ref<SceneObject> ObjectPoolHelper::Clone(Ref<SceneObject> objectTemplate, bool autocreatepool,
                                         const ObjectPool::Preparation& preAction) {
    Ref<ObjectPool> pool;
    // This comes first, so autocreatepool set to false does not keep such a template from its
    // pool, which GetPool may even create.
    if (const Ref<PoolableObjectInfo> info = objectTemplate->GetComponent<PoolableObjectInfo>())
        pool = info->GetPool();
    else if (autocreatepool)
        pool = PoolManager::Instance()->PoolForObject(objectTemplate);
    const Ref<SceneObject> pooled = pool ? pool->Pop(preAction) : nullptr;
    return pooled ? pooled : Instantiate(objectTemplate);
}
