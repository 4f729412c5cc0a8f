#pragma once

#include "core/singletons/SingletonComponent.h"
#include "engine/host/Orientation.h"
#include "ui/sizing/GUILayouterRotationType.h"

// Tells the root layouters which way up the screen is.
class GUIOrientationManager : public SingletonComponent<GUIOrientationManager> {
public:
    static inline engine::Event<GUILayouterRotationType> OnDeviceOrientationChanged;

    static GUILayouterRotationType CurrentRotationType();

    // Follows the device where the game allows that, and else the screen. Turning from one side to the other counts.
    void CheckOrientation();
    void RotateToLandscape() { RotateTo(GUILayouterRotationType::Landscape); }
    void RotateToPortrait() { RotateTo(GUILayouterRotationType::Portrait); }

protected:
    void Awake() override;
    void Update() override { CheckOrientation(); }

private:
    void RotateTo(GUILayouterRotationType rotation);

    engine::Orientation lastOrientation = engine::Orientation::Unknown;
};
