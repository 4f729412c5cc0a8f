/*
 * Tracks the one instance of a manager class by counting its components as they awake and are
 * destroyed. GetSingleton creates a missing instance until the last component has been destroyed;
 * from then on it returns none, unless another component awakes. Callers that run during shutdown
 * therefore have to expect an empty reference.
 */
#include "core/singletons/SceneSingleton.h"

#include "core/CustomDebug.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace InternalSingleton {
namespace {

constexpr const char* AUTOCREATE_ROOT_NAME = "AutoSingletons";

Ref<Transform> AutocreateRoot() {
    // Looks for an existing root first, so that managers made on demand in one scene share it.
    const Ref<SceneObject> root = Scene::Current().Find(AUTOCREATE_ROOT_NAME);
    return (root ? root : SceneObject::Create(AUTOCREATE_ROOT_NAME))->GetTransform();
}

} // namespace

Ref<Component> SceneSingleton::GetSingleton(const RecordType& type) {
    if (!instance && !destroySingletonCalled) {
        CustomDebug::LogWarning("Create singleton : " + type.Name());
        instance = &SceneObject::Create(type.Name(), AutocreateRoot())->AddComponent(type);
    }
    return instance;
}

void SceneSingleton::InternalAwake(Component& component) {
    // The first to awake stays the instance. Later ones are only counted, and InternalDestroy
    // relies on that count.
    if (++globalInstanceCount > 1)
        CustomDebug::LogWarning("More than one awake of SingletonComponent " + component.GetType().Name());
    else
        instance = &component;
}

void SceneSingleton::InternalDestroy(const Component& component) {
    if (globalInstanceCount <= 0) {
        // Destroying one of two brings the count to 1 and keeps the instance.
        CustomDebug::LogWarning("More than one destroy of SingletonComponent " + component.GetType().Name());
    } else if (--globalInstanceCount == 0) {
        // Keeps a late Instance() call from bringing the manager back to life. Nothing here clears
        // it again.
        destroySingletonCalled = true;
        instance = nullptr;
    }
}

} // namespace InternalSingleton
