#pragma once

#include <initializer_list>

namespace engine {

enum class Orientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

// Which way up a machine that can be turned is held, and which of those ways the game goes along with.
class AutoRotation {
public:
    // None, to begin with.
    static void Allow(std::initializer_list<Orientation> orientations);
    static bool IsAllowed(Orientation orientation);
    static bool IsOn();

    // That of the screen, until the window has reported a turn.
    static Orientation DeviceOrientation();
    static void ReportDeviceOrientation(Orientation orientation);
    // By the shape of the virtual screen.
    static Orientation ScreenOrientation();
};

} // namespace engine
