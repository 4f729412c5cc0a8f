#pragma once

#include "engine/base/Action.h"

#include <memory>

struct CustomTweenerSettings;

// Draws a captured penguin into an obstacle: by default in a straight line, turning him upright on the way.
class BaseObstacleTweener {
public:
    explicit BaseObstacleTweener(float duration) : tweenerDuration(duration) {}
    virtual ~BaseObstacleTweener() = default;

    static std::shared_ptr<BaseObstacleTweener> GetBaseInstance(float duration);

    // One frame. The callback is the last thing that it touches, so the callback may drop the settings and the tweener.
    virtual void Tweener(float deltaTime, const CustomTweenerSettings& tweenerSettings,
                         const engine::Action<>& customTweenerCallback);
    void Rewind() { time = 0; }

protected:
    float time = 0;

private:
    float tweenerDuration;
};

// The seconds that a distance takes at a speed, whatever their signs, but no more than the limit.
float TravelTime(float distance, float speed, float limit);
