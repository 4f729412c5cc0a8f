#pragma once

#include "engine/assets/Resources.h"

// Chooses the asset platform, once a run: by settings/spxSystem if that says so, or else by the screen's density.
class spxSystem : public engine::Resource {
public:
    static void Describe(engine::Fields<spxSystem>& fields);

    // "1x", "2x" or "4x".
    static const std::string& CurrentPlatform();
    static bool IsRetina();
    // 2 on retina, else 1.
    static float RetinaFactor() { return IsRetina() ? 2 : 1; }

private:
    std::string usePlatform = "2x";
    bool autoDetectPlatform = true;
};
