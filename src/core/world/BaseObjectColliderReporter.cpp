/*
 * Describes the reporter's fields to the engine, and finds the collider beside it.
 */
#include "core/world/BaseObjectColliderReporter.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void BaseObjectColliderReporter::Describe(Fields<BaseObjectColliderReporter>& fields) {
    using Self = BaseObjectColliderReporter;
    // Inherited and protected, so its address can be taken only through Self, not through the
    // base.
    fields.Add("colliderHandler", &Self::colliderHandler);
    fields.Add("colliderType", &Self::colliderType);
    fields.Add("collisionAffectType", &Self::collisionAffectType);
    fields.Add("sortOrderFromLeft", &Self::sortOrderFromLeft);
    fields.Add("sortOrderFromRight", &Self::sortOrderFromRight);
    fields.Add("isDisabledInEndLevel", &Self::isDisabledInEndLevel);
}

// Looked up afresh on each call; nothing is kept here.
Ref<Collider2D> BaseObjectColliderReporter::Collider() const {
    return GetComponent<Collider2D>();
}
