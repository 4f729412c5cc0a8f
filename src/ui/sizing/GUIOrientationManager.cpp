/*
 * Polls the orientation, reduces it to portrait or landscape, and on a change turns the shared
 * base size before telling the listeners.
 */
#include "ui/sizing/GUIOrientationManager.h"

#include "engine/base/WorldLocal.h"
#include "engine/scene/SceneObject.h"
#include "ui/sizing/SizeHelperSettings.h"

using namespace engine;

namespace {

WorldLocal<GUILayouterRotationType> currentRotationType;

GUILayouterRotationType RotationOf(Orientation upright) {
    const bool isLandscape = upright == Orientation::LandscapeLeft || upright == Orientation::LandscapeRight;
    return isLandscape ? GUILayouterRotationType::Landscape : GUILayouterRotationType::Portrait;
}

} // namespace

GUILayouterRotationType GUIOrientationManager::CurrentRotationType() {
    // Both stands for no value yet, so a caller that comes before the first rotation gets the
    // screen's own.
    if (*currentRotationType == GUILayouterRotationType::Both)
        *currentRotationType = RotationOf(AutoRotation::ScreenOrientation());
    return *currentRotationType;
}

void GUIOrientationManager::Awake() {
    SingletonComponent::Awake();
    CheckOrientation();
}

void GUIOrientationManager::CheckOrientation() {
    const bool followsDevice = AutoRotation::IsOn();
    const Orientation orientation =
        followsDevice ? AutoRotation::DeviceOrientation() : AutoRotation::ScreenOrientation();
    // The orientation is remembered even when it is not allowed, so it is not looked at again
    // until it changes.
    if (std::exchange(lastOrientation, orientation) == orientation)
        return;
    if (!followsDevice || AutoRotation::IsAllowed(orientation))
        RotateTo(RotationOf(orientation));
}

void GUIOrientationManager::RotateTo(GUILayouterRotationType rotation) {
    SizeHelperSettings& settings = *SizeHelperSettings::Instance();
    // Swaps only on a mismatch: 1080 by 1920 becomes 1920 by 1080 for landscape, and a second
    // landscape call leaves it.
    if ((rotation == GUILayouterRotationType::Landscape) != (settings.baseWidth > settings.baseHeight))
        std::swap(settings.baseWidth, settings.baseHeight);
    *currentRotationType = rotation;
    OnDeviceOrientationChanged.Raise(rotation);
}
