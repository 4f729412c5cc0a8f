/*
 * Ties a title picture's fields to their names in the data and works out its shape.
 */
#include "core/shell/SplashInfo.h"

#include "engine/data/Fields.h"

#include <algorithm>

using namespace engine;

void SplashInfo::Describe(Fields<SplashInfo>& fields) {
    fields.Add("splashName", &SplashInfo::splashName);
    fields.Add("width", &SplashInfo::width);
    fields.Add("height", &SplashInfo::height);
}

float SplashInfo::AspectRatio() const {
    // 640 by 1136 gives 1.775 either way up. Without the casts integer division would give 1.
    // Neither side may be 0.
    return static_cast<float>(std::max(width, height)) / static_cast<float>(std::min(width, height));
}
