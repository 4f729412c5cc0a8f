#include "ui/sizing/GUIOrientationManager.h"

#include "engine/base/WorldLocal.h"
#include "engine/host/Screen.h"
#include "engine/scene/SceneObject.h"
#include "ui/sizing/SizeHelperSettings.h"

using namespace engine;

namespace {

WorldLocal<GUILayouterRotationType> currentRotationType;

GUILayouterRotationType ScreenOrientation() {
    return Screen::Width() > Screen::Height() ? GUILayouterRotationType::Landscape : GUILayouterRotationType::Portrait;
}

} // namespace

GUILayouterRotationType GUIOrientationManager::CurrentRotationType() {
    if (*currentRotationType == GUILayouterRotationType::Both)
        *currentRotationType = ScreenOrientation();
    return *currentRotationType;
}

void GUIOrientationManager::Awake() {
    SingletonComponent::Awake();
    CheckOrientation();
}

void GUIOrientationManager::CheckOrientation() {
    const GUILayouterRotationType orientation = ScreenOrientation();
    if (std::exchange(lastScreenOrientation, orientation) != orientation)
        RotateTo(orientation);
}

void GUIOrientationManager::RotateTo(GUILayouterRotationType rotation) {
    SizeHelperSettings& settings = *SizeHelperSettings::Instance();
    if ((rotation == GUILayouterRotationType::Landscape) != (settings.baseWidth > settings.baseHeight))
        std::swap(settings.baseWidth, settings.baseHeight);
    *currentRotationType = rotation;
    OnDeviceOrientationChanged.Raise(rotation);
}
