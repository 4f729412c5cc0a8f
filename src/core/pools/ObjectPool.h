#pragma once

#include "engine/scene/Component.h"

// The spare instances of one template. The last one put back is the first taken out.
class ObjectPool : public engine::Component {
public:
    using Preparation = engine::Action<engine::Ref<engine::SceneObject>>;

    static void Describe(engine::Fields<ObjectPool>& fields);

    // Activates an instance, lets preAction place it, then tells its components. None when the pool is empty and
    // does not extend.
    engine::Ref<engine::SceneObject> Pop(const Preparation& preAction = {});
    // Tells its components, then parks and deactivates it. One that is in a pool already stays as it is.
    void Push(engine::Ref<engine::SceneObject> object);
    // An instance that belongs to this pool but is not in it. Throws without a template.
    engine::Ref<engine::SceneObject> CreateNewObject();

    int GetObjectsCount() const { return static_cast<int>(stack.size()); }
    // Hands over a spare as it lies, inactive and untold, for the caller to destroy.
    engine::Ref<engine::SceneObject> PopObjectForUnload() { return PopObject(); }

    engine::Ref<engine::SceneObject> objectTemplate; // "template" in content
    int preInstantiateCount = 0;                     // made when the pool starts
    bool autoExtend = false;

protected:
    void Start() override;

private:
    engine::Ref<engine::SceneObject> PopObject();
    void Park(engine::SceneObject& object) const;

    engine::Ref<engine::Transform> parent; // where spares wait, once the pool has started
    std::vector<engine::Ref<engine::SceneObject>> stack;
};

// What every instance of a pool carries.
class PoolableObjectInfo : public engine::Component {
public:
    bool InPool() const { return inPool; }
    // Does nothing without a pool, or when it is there already.
    void ReturnToPool();
    // Without a pool, the object becomes the template of a new one.
    engine::Ref<ObjectPool> GetPool();

private:
    friend class ObjectPool;

    engine::Ref<ObjectPool> poolReference;
    bool inPool = false;
};
