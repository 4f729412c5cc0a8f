#pragma once

#include "engine/base/WorldLocal.h"

// Keeps a bridge that handles personal data from starting before it has been told the player's answer.
class ConsentGate {
public:
    void Open() { *isConsentSpecified = true; }
    // While it is shut this logs an error, quits the game and answers false.
    bool Pass();

private:
    engine::WorldLocal<bool> isConsentSpecified;
};
