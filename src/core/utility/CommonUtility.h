#pragma once

#include "engine/scene/SceneObject.h"

#include <span>

namespace engine {
struct Hit2D;
}

namespace CommonUtility {

void SetObjectActive(engine::Ref<engine::SceneObject> object, bool active);

// For ordinary game values this is exact equality.
bool IsEqualRealNumbers(float leftOperand, float rightOperand);
// Up to the next multiple.
float RoundToValue(float sourceValue, float roundedValue);
int RoundToValue(int sourceValue, int roundedValue);
// Of ax² + bx + c = 0. Without a root it answers false and leaves both at -1.
bool SolveQuadraticEquation(float a, float b, float c, float& minRoot, float& maxRoot);

// Turns the point counter-clockwise about the origin, then adds the anchor.
engine::Vector2 Rotate(engine::Vector2 anchor, engine::Vector2 point, float degrees);
engine::Vector3 Rotate(engine::Vector3 anchor, engine::Vector3 point, float degrees);
engine::Vector2 Clamp(engine::Vector2 point, engine::Vector2 min, engine::Vector2 max);
engine::Vector3 Clamp(engine::Vector3 point, engine::Vector3 min, engine::Vector3 max);

// Of at least one contact.
engine::Vector2 GetAverageContactPoint(std::span<const engine::Hit2D> contacts);
engine::Vector2 GetAverageNormal(std::span<const engine::Hit2D> contacts);

template <class List>
bool IsIndexExist(const List& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

void DestroyAllChildrens(engine::Ref<engine::Transform> parent);

// Every active object with a T, the parent included.
template <class T>
void DestroyAllChildrens(engine::Ref<engine::Transform> parent) {
    for (const engine::Ref<T>& component : parent->GetComponentsInChildren<T>())
        engine::Destroy(component->Owner());
}

template <class T>
std::vector<engine::Ref<T>> GetFirstLevelChildrens(engine::Ref<engine::Transform> parent,
                                                   bool isIncludeInactive = false) {
    std::vector<engine::Ref<T>> found = parent->GetComponentsInChildren<T>(isIncludeInactive);
    std::erase_if(found, [&](engine::Ref<T> component) { return component->GetTransform()->Parent() != parent; });
    return found;
}

// No screen that the game runs on has a notch.
constexpr bool IsIPhoneX() {
    return false;
}

} // namespace CommonUtility
