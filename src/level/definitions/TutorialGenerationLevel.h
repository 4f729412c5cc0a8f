#pragma once

#include "level/definitions/SequenceLevelInfo.h"

// A lesson's track, on which the penguin comes to rest at a set place.
class TutorialGenerationLevel : public SequenceLevelInfo {
public:
    static void Describe(engine::Fields<TutorialGenerationLevel>& fields);

    // Where its slide ends, and where its roll does.
    float EndPosition() const { return endPostion; }
    float EndRollingPosition() const { return endRollingPosition; }

private:
    float endPostion = 0;
    float endRollingPosition = 0;
};
