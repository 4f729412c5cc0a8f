/*
 * Adds the two resting positions to the content fields that it takes over from SequenceLevelInfo.
 */
#include "level/definitions/TutorialGenerationLevel.h"

using namespace engine;

void TutorialGenerationLevel::Describe(Fields<TutorialGenerationLevel>& fields) {
    fields.Base<SequenceLevelInfo>();
    fields.Add("endPostion", &TutorialGenerationLevel::endPostion);
    fields.Add("endRollingPosition", &TutorialGenerationLevel::endRollingPosition);
}
