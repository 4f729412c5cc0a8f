/*
 * Names the finish distance as a content field and lets content pass only if it is above 0.
 */
#include "level/definitions/BaseLevelInfo.h"

#include "engine/assets/ContentCheck.h"

using namespace engine;

void BaseLevelInfo::Describe(Fields<BaseLevelInfo>& fields) {
    fields.Add("distanceToFinish", &BaseLevelInfo::distanceToFinish);
}

void BaseLevelInfo::Validate(ContentCheck& check) const {
    check.Require(distanceToFinish > 0, "distanceToFinish must be above 0");
}
