/*
 * Binds the spacing and buffer lengths of an obstacle track, and the containers it is drawn from,
 * on top of the fields of BaseLevelInfo, whose distance check it inherits.
 */
#include "level/definitions/SequenceLevelInfo.h"

using namespace engine;

void SequenceLevelInfo::Describe(Fields<SequenceLevelInfo>& fields) {
    fields.Base<BaseLevelInfo>();
    fields.Add("distanceBetweenObstacles", &SequenceLevelInfo::distanceBetweenObstacles);
    fields.Add("bufferLengthBetweenLastObstacleAndHole", &SequenceLevelInfo::bufferLengthBetweenLastObstacleAndHole);
    fields.Add("bufferLengthAfterHole", &SequenceLevelInfo::bufferLengthAfterHole);
    fields.Add("generationZoneContainers", &SequenceLevelInfo::generationZoneContainers).Required();
}
