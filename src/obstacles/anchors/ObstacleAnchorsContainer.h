#pragma once

#include "obstacles/anchors/BaseObstacleAnchorsContainer.h"
#include "obstacles/records/ObjectType.h"

// Anchors by the part of the obstacle that they belong to.
class ObstacleAnchorsContainer : public BaseObstacleAnchorsContainer<ObjectType> {};
