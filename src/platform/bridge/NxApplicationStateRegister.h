#pragma once

#include "engine/base/Event.h"

// Turns the activity's visibility into entering and leaving the background.
class NxApplicationStateRegister {
public:
    static inline engine::Event<bool> OnApplicationEnteredBackground;

    static void Initialize();

private:
    static void ApplicationChangedState(bool isVisible);
};
