/*
 * Holds the list of title pictures that the splash code chooses from.
 */
#pragma once

#include "core/shell/SplashInfo.h"
#include "core/singletons/ScriptableSingleton.h"

// The title pictures: each is the loose file Textures/Loader/loader_<width>x<height>.png.
class NxSplashSettings : public ScriptableSingleton<NxSplashSettings> {
public:
    static void Describe(engine::Fields<NxSplashSettings>& fields);

    const std::vector<SplashInfo>& SplashInfos() const { return splashInfos; }

private:
    std::vector<std::string> splashNames;
    bool additionalScreens = false;
    // Must not be empty when a splash is picked, and each size must match a file's name.
    std::vector<SplashInfo> splashInfos;
};
