/*
 * Reads an anchor's position from its own transform at each call, and its offset by subtracting
 * the position of the required reference anchor.
 */
#include "obstacles/anchors/ObstacleAnchorInfo.h"

#include "engine/scene/SceneObject.h"

using namespace engine;

void ObstacleAnchorInfo::Describe(Fields<ObstacleAnchorInfo>& fields) {
    fields.Add("referenceAnchor", &ObstacleAnchorInfo::referenceAnchor).Required();
}

Vector3 ObstacleAnchorInfo::Position() const {
    return GetTransform()->Position();
}

Vector3 ObstacleAnchorInfo::OffsetRelativeAnchor() const {
    return Position() - referenceAnchor->Position();
}
