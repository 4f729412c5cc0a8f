/*
 * Describes the object's type to the engine, under the name "type".
 */
#include "core/world/BaseObject.h"

#include "engine/data/Fields.h"

void BaseObject::Describe(engine::Fields<BaseObject>& fields) {
    fields.Add("type", &BaseObject::type);
}
