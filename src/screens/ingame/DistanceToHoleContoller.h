#pragma once

#include "core/tweens/Forward.h"
#include "core/world/BaseObject.h"

#include <string>

class spxTextMesh;

// The sign at the edge of the screen that points to the hole and tells how far it is.
class DistanceToHoleContoller : public BaseObject {
public:
    static void Describe(engine::Fields<DistanceToHoleContoller>& fields);

    // The factor runs from 0 at the tee to 1 at the hole.
    void UpdateDistance(const std::string& text, float distanceFactor);

private:
    engine::Ref<spxTextMesh> distanceLabel;
    engine::Ref<TweenPosition> positionTweener; // never played: it only describes the sign's path
};
