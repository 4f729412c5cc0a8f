/*
 * Keeps the pools in a map from the template's id. Awake enters the pools found below the manager,
 * and PoolForObject adds one as a child when a template has none yet. Instance likewise creates
 * the manager on demand.
 */
#include "core/pools/PoolManager.h"

#include "core/CustomDebug.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

Ref<PoolManager> PoolManager::Instance() {
    const Ref<PoolManager> existing = InstanceIfExist();
    return existing ? existing : SceneObject::Create("PoolManager")->AddComponent<PoolManager>();
}

void PoolManager::Awake() {
    SingletonComponent::Awake();
    for (const Ref<ObjectPool>& pool : GetComponentsInChildren<ObjectPool>()) {
        if (!pool->objectTemplate)
            CustomDebug::LogError("Missing template in pool : " + pool->Name(), pool);
        else if (!poolMap.emplace(pool->objectTemplate.Id(), pool).second)
            CustomDebug::LogError("Duplicate : " + pool->objectTemplate->Name(), pool);
    }
}

Ref<ObjectPool> PoolManager::FindPool(Ref<SceneObject> objectTemplate) const {
    const auto found = poolMap.find(objectTemplate.Id());
    return found == poolMap.end() ? nullptr : found->second;
}

Ref<ObjectPool> PoolManager::PoolForObject(Ref<SceneObject> objectTemplate) {
    if (const Ref<ObjectPool> existing = FindPool(objectTemplate))
        return existing;
    const Ref<ObjectPool> pool =
        SceneObject::Create(objectTemplate->Name() + "Pool", GetTransform())->AddComponent<ObjectPool>();
    pool->objectTemplate = objectTemplate;
    // A pool made here has no spares, so without this its first Pop would return nothing.
    pool->autoExtend = true;
    return poolMap[objectTemplate.Id()] = pool;
}

void PoolManager::RemoveObjectPool(Ref<ObjectPool> pool) {
    // Only the entry goes, not the pool; the next PoolForObject for that template makes a new one.
    std::erase_if(poolMap, [&](const auto& entry) { return entry.second == pool; });
}

Ref<Transform> PoolManager::PoolObjectsRoot() {
    if (!poolObjectsRoot)
        poolObjectsRoot = SceneObject::Create("PoolObjectsRoot")->GetTransform();
    return poolObjectsRoot;
}
