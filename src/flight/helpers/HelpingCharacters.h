#pragma once

#include "core/world/BaseObject.h"

// Someone who takes part in the bear's first arrival, and is out of sight before and after it.
class HelpingCharacters : public BaseObject {
public:
    virtual void Initializate() {}
    // The bear has no more time for the act.
    virtual void ForceReset() {}
    virtual void StartIteration() {}
};
