#pragma once

#include "core/singletons/ScriptableSingleton.h"

// Which textures a phone build packs for which screens.
class NxSlicingSettings : public ScriptableSingleton<NxSlicingSettings> {
public:
    static void Describe(engine::Fields<NxSlicingSettings>& fields);

    std::vector<std::string> universalTextures;
    std::vector<std::string> nonretinaOnlyTextures;
    std::vector<std::string> retinaOnlyTextures;
    std::vector<std::string> platformTextures;
};
