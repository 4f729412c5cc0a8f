#pragma once

#include "engine/scene/Component.h"

// A point on an obstacle: where the planned flight meets it, or where the penguin leaves it.
class ObstacleAnchorInfo : public engine::Component {
public:
    static void Describe(engine::Fields<ObstacleAnchorInfo>& fields);

    engine::Vector3 Position() const;
    // From the reference anchor to this one. It can be read on a template.
    engine::Vector3 OffsetRelativeAnchor() const;

private:
    engine::Ref<engine::Transform> referenceAnchor;
};
