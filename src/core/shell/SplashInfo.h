#pragma once

#include "engine/data/Forward.h"

#include <string>

// One of the title pictures that the splash can choose from.
struct SplashInfo {
    static void Describe(engine::Fields<SplashInfo>& fields);

    // The long side over the short one.
    float AspectRatio() const;

    std::string splashName;
    int width = 0;
    int height = 0;
};

// The usual sizes of such pictures, in pixels, held upright.
namespace SplashScreenDimensions {

struct Size {
    int width;
    int height;
};

constexpr Size iPhone4S{640, 960};
constexpr Size iPhone5S{640, 1136};
constexpr Size iPhone6S{750, 1334};
constexpr Size iPhone6SPlus{1080, 1920};
constexpr Size iPhone6SPlusAlt{1242, 2208};
constexpr Size iPhoneX{1125, 2436};
constexpr Size iPhoneXsMax{1242, 2688};
constexpr Size iPad{768, 1024};
constexpr Size iPadRetina{1536, 2048};

} // namespace SplashScreenDimensions
