#pragma once

#include "core/pools/ObjectPool.h"

namespace ObjectPoolHelper {

// An object that came from no pool is destroyed.
void ReturnToPool(engine::Ref<engine::SceneObject> object);
// From the template's pool; a plain copy when there is no pool, or nothing in it.
engine::Ref<engine::SceneObject> Clone(engine::Ref<engine::SceneObject> objectTemplate, bool autocreatepool = true,
                                       const ObjectPool::Preparation& preAction = {});

} // namespace ObjectPoolHelper
