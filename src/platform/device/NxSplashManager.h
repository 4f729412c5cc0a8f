#pragma once

#include "core/shell/SplashInfo.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector.h"

#include <vector>

namespace engine {
class Texture;
}
class spxSpriteFromTexture;

// Finds and loads the title picture that suits the screen.
class NxSplashManager {
public:
    struct SplashData {
        engine::Ref<engine::Texture> texture;
        bool needRotate = false;
        float pixelsPerMeter = 1;      // what the picture's size is divided by to cover the screen
        engine::Vector2 newResolution; // its size then
    };

    // Throws when NxSplashSettings lists no picture.
    static SplashData GetSplashData(bool isUseLandscapeOrientation);
    // Clears the sprite and frees its picture. Accepts none.
    static void UnloadTexture(engine::Ref<spxSpriteFromTexture> sprite);

    // The nearest in size among those of the screen's shape, or else the nearest in shape.
    static SplashInfo GetBestFitSplashScreen(engine::Vector2 screenSize, const std::vector<SplashInfo>& infos);
    static float CompareAspectRatio(float screenAspectRatio, const SplashInfo& info);
    // The smallest or the largest.
    static SplashInfo GetBoundaryInfo(bool isGetMin, const std::vector<SplashInfo>& infos);
};
