/*
 * Registers the sorting layer and order by name; coversView is not registered.
 */
#include "engine/render/Renderer.h"

#include "engine/data/Fields.h"

namespace engine {

void Sorted::Describe(Fields<Sorted>& fields) {
    fields.Add("sortingLayer", &Sorted::sortingLayer);
    fields.Add("sortingOrder", &Sorted::sortingOrder);
}

} // namespace engine
