#pragma once

#include "level/definitions/BaseLevelInfo.h"
#include "level/definitions/GenerationZone.h"

// A track of obstacles that ends in the hole.
class SequenceLevelInfo : public BaseLevelInfo {
public:
    static void Describe(engine::Fields<SequenceLevelInfo>& fields);

    LevelType CurrentLevelType() const override { return LevelType::Sequence; }
    // At least this lies between an obstacle and the point where the penguin left the one before.
    int DistanceBetweenObstacles() const { return distanceBetweenObstacles; }
    int BufferLengthBetweenLastObstacleAndHole() const { return bufferLengthBetweenLastObstacleAndHole; }
    // From the hole to the palm that ends the level.
    int BufferLengthAfterHole() const { return bufferLengthAfterHole; }
    const std::vector<engine::Ref<GenerationZoneContainer>>& GenerationZoneContainers() const {
        return generationZoneContainers;
    }

private:
    int distanceBetweenObstacles = 0;
    int bufferLengthBetweenLastObstacleAndHole = 0;
    int bufferLengthAfterHole = 0;
    std::vector<engine::Ref<GenerationZoneContainer>> generationZoneContainers;
};
