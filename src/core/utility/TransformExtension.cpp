/*
 * Changes one coordinate of a position by reading the whole vector, replacing that part and
 * writing the vector back. The local setters and the global ones differ only in which position
 * they read and write.
 */
#include "core/utility/TransformExtension.h"

#include "engine/scene/SceneObject.h"

using namespace engine;

namespace TransformExtension {

void SetLocalPositionX(Ref<Transform> transform, float value) {
    // Setting x to 5 on a local position of (1, 2, 3) gives (5, 2, 3).
    transform->SetLocalPosition(transform->LocalPosition().WithX(value));
}

void SetLocalPositionY(Ref<Transform> transform, float value) {
    transform->SetLocalPosition(transform->LocalPosition().WithY(value));
}

void SetLocalPositionZ(Ref<Transform> transform, float value) {
    transform->SetLocalPosition(transform->LocalPosition().WithZ(value));
}

void SetGlobalPositionX(Ref<Transform> transform, float value) {
    // Must read the global position too; mixing it with the local one would shift the other two
    // coordinates.
    transform->SetPosition(transform->Position().WithX(value));
}

void SetGlobalPositionY(Ref<Transform> transform, float value) {
    transform->SetPosition(transform->Position().WithY(value));
}

void SetGlobalPositionZ(Ref<Transform> transform, float value) {
    transform->SetPosition(transform->Position().WithZ(value));
}

std::string FullTransformName(Ref<Transform> transform) {
    return "/" + transform->Owner()->Path();
}

} // namespace TransformExtension
