/*
 * Declares setters for single coordinates of a transform, and a function that gives its full path
 * as text.
 */
#pragma once

#include "engine/scene/Transform.h"

// One coordinate at a time.
namespace TransformExtension {

// The local ones are relative to the parent.
void SetLocalPositionX(engine::Ref<engine::Transform> transform, float value);
void SetLocalPositionY(engine::Ref<engine::Transform> transform, float value);
void SetLocalPositionZ(engine::Ref<engine::Transform> transform, float value);
// Each call writes a whole position, so to change several coordinates a single SetPosition does
// less work.
void SetGlobalPositionX(engine::Ref<engine::Transform> transform, float value);
void SetGlobalPositionY(engine::Ref<engine::Transform> transform, float value);
void SetGlobalPositionZ(engine::Ref<engine::Transform> transform, float value);

// "/Root/Child".
std::string FullTransformName(engine::Ref<engine::Transform> transform);

} // namespace TransformExtension
