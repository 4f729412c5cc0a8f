/*
 * Picks the asset platform on first request and keeps it for later calls, so that sizes and
 * sprites agree on one density.
 */
#include "ui/sizing/spxSystem.h"

#include "engine/base/WorldLocal.h"
#include "engine/host/Screen.h"

using namespace engine;

namespace {

constexpr float RETINA_DPI = 360;

WorldLocal<std::string> currentPlatform;

} // namespace

void spxSystem::Describe(Fields<spxSystem>& fields) {
    fields.Add("usePlatform", &spxSystem::usePlatform);
    fields.Add("autoDetectPlatform", &spxSystem::autoDetectPlatform);
}

const std::string& spxSystem::CurrentPlatform() {
    if (currentPlatform->empty()) {
        const Ref<spxSystem> settings = Resources::Load<spxSystem>("settings/spxSystem");
        // Missing settings count as automatic detection.
        if (settings && !settings->autoDetectPlatform)
            *currentPlatform = settings->usePlatform;
        else
            *currentPlatform = Screen::Dpi() < RETINA_DPI ? "2x" : "4x";
    }
    return *currentPlatform;
}

bool spxSystem::IsRetina() {
    return CurrentPlatform() == "4x";
}
