#pragma once

#include "engine/scene/Component.h"

// A component that can measure the real time between its own steps, whatever the time scale.
class IgnoreTimeScale : public engine::Component {
public:
    // As read at the last step.
    float RealTime() const { return static_cast<float>(lastRealTime); }
    // Seconds since the last call, or since it was enabled; never more than 1.
    float UpdateRealDeltaTime();

protected:
    void OnEnable() override;

private:
    double lastRealTime = 0;
    float remainder = 0; // what the last step cut off
    bool timeStarted = false;
};
