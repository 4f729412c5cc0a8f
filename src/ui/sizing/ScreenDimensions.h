#pragma once

#include "engine/math/Vector.h"

// The size of the screen in the interface's units: 2208 along the long side, and a tenth more on very long screens.
class ScreenDimensions {
public:
    static constexpr engine::Vector2 ANDROID_REFERENCE_SCREEN{2208, 1242};
    static constexpr float ANDROID_DOWNSCALE_RATIO = 1.9f;
    static constexpr float ANDROID_DOWNSCALE_MULTIPLIER = 1.1f;

    // Always even.
    static int Width();
    static int Height();
    static engine::Vector2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }

    static float AndroidScreenMultiplier();
    static bool IsAndroidDeviceTall();
};
