#pragma once

#include "core/pools/ObjectPool.h"
#include "core/singletons/SingletonComponent.h"

// Finds, or makes, the pool of a template.
class PoolManager : public SingletonComponent<PoolManager> {
public:
    // Made without a warning when there is none: it needs no data.
    static engine::Ref<PoolManager> Instance();

    engine::Ref<ObjectPool> FindPool(engine::Ref<engine::SceneObject> objectTemplate) const;
    // A pool made here extends by itself.
    engine::Ref<ObjectPool> PoolForObject(engine::Ref<engine::SceneObject> objectTemplate);
    void RemoveObjectPool(engine::Ref<ObjectPool> pool);

    // Where spares wait until their own pool has started.
    engine::Ref<engine::Transform> PoolObjectsRoot();

protected:
    void Awake() override;

private:
    std::map<std::uint64_t, engine::Ref<ObjectPool>> poolMap; // by the identity of the template
    engine::Ref<engine::Transform> poolObjectsRoot;
};
