/*
 * Converts the physical screen size to the interface's units by scaling both sides with one
 * multiplier taken from the longer side, then halving the result when the platform is not retina.
 */
#include "ui/sizing/ScreenDimensions.h"

#include "engine/host/Screen.h"
#include "ui/sizing/spxSystem.h"

#include <algorithm>

using namespace engine;

namespace {

int ToLogical(int pixels) {
    const float size = pixels * ScreenDimensions::AndroidScreenMultiplier();
    const int whole = TruncateToInt(spxSystem::IsRetina() ? size : size / 2);
    // Adds 1 to an odd result: 1920 by 1080 off retina gives 1104 by 621, returned as 1104 by 622.
    return whole + whole % 2;
}

} // namespace

int ScreenDimensions::Width() {
    return ToLogical(Screen::Width());
}

int ScreenDimensions::Height() {
    return ToLogical(Screen::Height());
}

float ScreenDimensions::AndroidScreenMultiplier() {
    const float multiplier = ANDROID_REFERENCE_SCREEN.x / std::max(Screen::Width(), Screen::Height());
    return IsAndroidDeviceTall() ? multiplier * ANDROID_DOWNSCALE_MULTIPLIER : multiplier;
}

bool ScreenDimensions::IsAndroidDeviceTall() {
    const Vector2 size = Screen::Size();
    return std::max(size.x, size.y) >= std::min(size.x, size.y) * ANDROID_DOWNSCALE_RATIO;
}
