/*
 * Hands out instances of a template and takes them back, telling their components each time. Pop
 * activates an instance, prepares it and then runs the hooks, while Push marks it, runs the hooks,
 * parks it and stacks it last. The PoolableObjectInfo on an instance holds its pool and whether it
 * is inside, so that a second Push does nothing.
 */
#include "core/pools/ObjectPool.h"

#include "core/pools/IPoolCallback.h"
#include "core/pools/PoolManager.h"
#include "engine/scene/SceneObject.h"

#include <stdexcept>

using namespace engine;

namespace {

constexpr Vector3 GO_POOL_POSITION{0, 0, -1000};

using Hook = void (IPoolCallback::*)();

// A stack shared by every pool, so that telling allocates nothing: a hook may itself push or pop.
WorldLocal<std::vector<Ref<IPoolCallback>>> receivers;

void GatherOwn(const SceneObject& object) {
    for (const std::unique_ptr<Component>& component : object.Components())
        if (IPoolCallback* receiver = dynamic_cast<IPoolCallback*>(component.get()))
            receivers->push_back(receiver);
}

void GatherActive(const SceneObject& object) {
    // An inactive object cuts off everything below it.
    if (!object.IsActiveInHierarchy())
        return;
    GatherOwn(object);
    for (const Ref<Transform>& child : object.GetTransform()->Children())
        GatherActive(*child->Owner());
}

void Tell(const SceneObject& object, void (*gather)(const SceneObject&), Hook hook) {
    // Receivers are gathered before any hook runs, so a hook may change the hierarchy. If this
    // call holds entries 0 to 2, a nested one starts at 3 and shrinks the stack back to 3 before
    // this one goes on. The loop uses indices because a nested call may move the storage.
    const std::size_t first = receivers->size();
    gather(object);
    for (std::size_t i = first, end = receivers->size(); i < end; ++i)
        RunGuarded([&] { (*(*receivers)[i].*hook)(); });
    receivers->resize(first);
}

} // namespace

void ObjectPool::Describe(Fields<ObjectPool>& fields) {
    fields.Add("template", &ObjectPool::objectTemplate).Required();
    fields.Add("preInstantiateCount", &ObjectPool::preInstantiateCount);
    fields.Add("autoExtend", &ObjectPool::autoExtend);
}

void ObjectPool::Start() {
    parent = GetTransform();
    // Going through Push means that a new spare gets OnPush before it has ever been popped.
    for (int i = 0; i < preInstantiateCount; ++i)
        Push(CreateNewObject());
}

Ref<SceneObject> ObjectPool::Pop(const Preparation& preAction) {
    Ref<SceneObject> object = PopObject();
    if (!object && autoExtend)
        object = CreateNewObject();
    if (!object)
        return nullptr;
    // Has to come before the hooks, as GatherActive passes over inactive objects.
    object->SetActive(true);
    object->GetComponent<PoolableObjectInfo>()->inPool = false;
    preAction(object);
    Tell(*object, GatherActive, &IPoolCallback::OnCreateFromPool);
    Tell(*object, GatherOwn, &IPoolCallback::OnPop);
    return object;
}

void ObjectPool::Push(Ref<SceneObject> object) {
    // The mark is set before the hooks run, so a hook that pushes the same object again is turned
    // away.
    if (object->IsBeingDestroyed() || std::exchange(object->GetOrAddComponent<PoolableObjectInfo>()->inPool, true))
        return;
    Tell(*object, GatherActive, &IPoolCallback::OnReturnToPool);
    Tell(*object, GatherOwn, &IPoolCallback::OnPush);
    // Parking deactivates the object, so it waits until OnReturnToPool has reached the active
    // components.
    Park(*object);
    stack.push_back(object); // last, so that none of its hooks can be handed it by a Pop
}

void ObjectPool::Park(SceneObject& object) const {
    const Ref<Transform> transform = object.GetTransform();
    transform->SetPosition(GO_POOL_POSITION);
    // Until Start has set the parent, spares go under the manager's shared root.
    const Ref<Transform> place = parent ? parent : PoolManager::Instance()->PoolObjectsRoot();
    if (transform->Parent() != place)
        transform->SetParent(place);
    object.SetActive(false);
}

Ref<SceneObject> ObjectPool::CreateNewObject() {
    if (!objectTemplate)
        throw std::runtime_error("Missing template in pool : " + Name());
    const Ref<SceneObject> object = Instantiate(objectTemplate);
    object->GetOrAddComponent<PoolableObjectInfo>()->poolReference = this;
    return object;
}

Ref<SceneObject> ObjectPool::PopObject() {
    // Spares destroyed while they waited are dropped here, so GetObjectsCount may include them
    // until then.
    while (!stack.empty()) {
        const Ref<SceneObject> object = stack.back();
        stack.pop_back();
        if (object && !object->IsBeingDestroyed())
            return object;
    }
    return nullptr;
}

void PoolableObjectInfo::ReturnToPool() {
    if (poolReference)
        poolReference->Push(Owner());
}

Ref<ObjectPool> PoolableObjectInfo::GetPool() {
    if (!poolReference)
        poolReference = PoolManager::Instance()->PoolForObject(Owner());
    return poolReference;
}
