/*
 * Holds a sorting layer and order, and copies them to the renderer on the same object. Awake sends
 * the stored values through the same setters that other code calls later.
 */
#include "core/utility/SortingLayerRenderer.h"

#include "engine/scene/SceneObject.h"

using namespace engine;

void SortingLayerRenderer::Describe(Fields<SortingLayerRenderer>& fields) {
    fields.Add("sortingLayerID", &SortingLayerRenderer::sortingLayerID);
    fields.Add("sortingOrder", &SortingLayerRenderer::sortingOrder);
}

void SortingLayerRenderer::Awake() {
    SetSortingLayerID(sortingLayerID);
    SetSortingOrder(sortingOrder);
}

void SortingLayerRenderer::SetSortingLayerID(SortingLayer layer) {
    // Stored even when there is no renderer; one added after Awake gets the value only when a
    // setter is called again.
    sortingLayerID = layer;
    if (const Ref<Renderer> renderer = GetComponent<Renderer>())
        renderer->sortingLayer = layer;
}

void SortingLayerRenderer::SetSortingOrder(int order) {
    sortingOrder = order;
    if (const Ref<Renderer> renderer = GetComponent<Renderer>())
        renderer->sortingOrder = order;
}
