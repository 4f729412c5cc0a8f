#pragma once

#include "flight/collision/CustomCollision2D.h"

#include <vector>

// Which of the hits of one frame count. Both work in place and allocate nothing.
namespace HitSelection {

// Drops the ground when an obstacle that covers it is hit too.
void SortObstaclesByPriority(std::vector<CustomCollision2D>& collisions);
// Leaves, obstacle by obstacle, the part that is met first from this side, and the parts that always count.
void SelectGeneralColliders(std::vector<CustomCollision2D>& collisions, bool isFlyingLeft);

} // namespace HitSelection
