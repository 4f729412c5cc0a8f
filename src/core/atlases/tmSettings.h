#pragma once

#include "core/singletons/ScriptableSingleton.h"

// A resolution class that atlases are prepared for.
struct tmPlatform {
    static void Describe(engine::Fields<tmPlatform>& fields);

    bool operator==(const tmPlatform& other) const { return guid == other.guid; }

    std::string name;
    std::string postfix; // of its identifiers and file names
    float scale = 1;
    std::string guid;
};

// The platforms of the world's texture atlases, and the switches of atlases and batching.
class tmSettings : public ScriptableSingleton<tmSettings> {
public:
    static constexpr const char* ResourceFolder = "tmResources/";
    static constexpr const char* ResourceLinkPrefix = "tm";

    static void Describe(engine::Fields<tmSettings>& fields);
    tmSettings();

    static const std::vector<tmPlatform>& AllPlatfrorms() { return Instance()->texturePlatforms; }
    // Null when there is none of that name.
    const tmPlatform* GetPlatformWithName(std::string_view name) const;
    // Unless the settings name one, these are chosen on first use; the second by the screen's height.
    const tmPlatform& CurrentPlatform();
    const tmPlatform& LightmapPlatform();

    bool rebuildMesh = false; // remap texture coordinates into the atlas
    bool batching = false;
    bool isImmediateTextureLoadEnabled = false;
    bool isAtlasesPreloadEnabled = false;
    bool isAtlasesUnloadEnabled = true;

private:
    const tmPlatform& Resolve(tmPlatform& platform, std::string_view name, std::string_view use) const;

    std::vector<tmPlatform> texturePlatforms;
    tmPlatform currentPlatform;
    tmPlatform lightmapPlatform;
};
