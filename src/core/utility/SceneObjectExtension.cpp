/*
 * Applies a layer or a sorting layer to an object and everything below it, inactive objects
 * included.
 */
#include "core/utility/SceneObjectExtension.h"

using namespace engine;

void SceneObjectExtension::SetLayerRecursively(Ref<SceneObject> object, Layer newLayer) {
    // Going by transforms reaches objects that have no other component.
    for (const Ref<Transform>& transform : object->GetComponentsInChildren<Transform>(true))
        transform->Owner()->SetLayer(newLayer);
}

void SceneObjectExtension::SetSortingLayerRecursively(Ref<SceneObject> object, SortingLayer newLayer) {
    for (const Ref<Renderer>& renderer : object->GetComponentsInChildren<Renderer>(true))
        renderer->sortingLayer = newLayer;
}
