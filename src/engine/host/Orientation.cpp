/*
 * Keeps the accepted orientations and the last one reported for the device. Until a report
 * arrives, the device orientation follows from the shape of the virtual screen.
 */
#include "engine/host/Orientation.h"

#include "engine/base/WorldLocal.h"
#include "engine/host/Screen.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace engine {

namespace {

WorldLocal<std::vector<Orientation>> allowed;
WorldLocal<std::optional<Orientation>> reported;

} // namespace

void AutoRotation::Allow(std::initializer_list<Orientation> orientations) {
    *allowed = orientations;
}

bool AutoRotation::IsAllowed(Orientation orientation) {
    return std::ranges::count(*allowed, orientation) > 0;
}

bool AutoRotation::IsOn() {
    return !allowed->empty();
}

Orientation AutoRotation::DeviceOrientation() {
    // The fallback is worked out before value_or looks for a report, so the screen size is read on
    // each call.
    return reported->value_or(ScreenOrientation());
}

void AutoRotation::ReportDeviceOrientation(Orientation orientation) {
    *reported = orientation;
}

Orientation AutoRotation::ScreenOrientation() {
    // A square screen counts as portrait, since the width must be strictly larger.
    return Screen::Width() > Screen::Height() ? Orientation::LandscapeLeft : Orientation::Portrait;
}

} // namespace engine
