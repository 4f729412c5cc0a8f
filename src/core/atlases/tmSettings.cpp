/*
 * Holds the platforms that atlases are made for and picks the ones in use. The choice for textures
 * and the one for lightmaps both go through Resolve, which writes it into the settings object, so
 * later calls return the same platform.
 */
#include "core/atlases/tmSettings.h"

#include "core/atlases/tmUtility.h"
#include "core/utility/ArrayExtention.h"
#include "engine/host/Screen.h"

using namespace engine;

namespace {

constexpr const char* HD = "Android HD";
constexpr const char* FULL_HD = "Android FullHD";
constexpr const char* QUAD_HD = "Android QuadHD";

} // namespace

void tmPlatform::Describe(Fields<tmPlatform>& fields) {
    fields.Add("name", &tmPlatform::name);
    fields.Add("postfix", &tmPlatform::postfix);
    fields.Add("scale", &tmPlatform::scale);
    fields.Add("guid", &tmPlatform::guid);
}

void tmSettings::Describe(Fields<tmSettings>& fields) {
    fields.Add("texturePlatforms", &tmSettings::texturePlatforms);
    fields.Add("currentPlatform", &tmSettings::currentPlatform);
    fields.Add("lightmapPlatform", &tmSettings::lightmapPlatform);
    fields.Add("rebuildMesh", &tmSettings::rebuildMesh);
    fields.Add("batching", &tmSettings::batching);
    fields.Add("isImmediateTextureLoadEnabled", &tmSettings::isImmediateTextureLoadEnabled);
    fields.Add("isAtlasesPreloadEnabled", &tmSettings::isAtlasesPreloadEnabled);
    fields.Add("isAtlasesUnloadEnabled", &tmSettings::isAtlasesUnloadEnabled);
}

// Platforms are compared by guid alone, so each default is given its own rather than sharing an
// empty one.
tmSettings::tmSettings()
    : texturePlatforms{{HD, "@hd", 1.5f, tmUtility::NewGUID()},
                       {FULL_HD, "@fhd", 2.25f, tmUtility::NewGUID()},
                       {QUAD_HD, "@qhd", 3, tmUtility::NewGUID()}} {}

const tmPlatform* tmSettings::GetPlatformWithName(std::string_view name) const {
    return ArrayExtention::FindBy(texturePlatforms, &tmPlatform::name, name);
}

const tmPlatform& tmSettings::CurrentPlatform() {
    return Resolve(currentPlatform, FULL_HD, "texture");
}

const tmPlatform& tmSettings::LightmapPlatform() {
    // Heights up to 999 take HD, 1000 to 1399 FullHD, and 1400 or more QuadHD. The height counts
    // only until a platform is stored; a later change of screen size has no effect.
    return Resolve(lightmapPlatform,
                   Screen::Height() < 1000   ? HD
                   : Screen::Height() < 1400 ? FULL_HD
                                             : QUAD_HD,
                   "lightmap");
}

const tmPlatform& tmSettings::Resolve(tmPlatform& platform, std::string_view name, std::string_view use) const {
    // A platform that already has a name wins over the suggested one. If the list lacks the
    // suggested name, the unnamed platform is returned with its scale of 1, and the next call
    // tries again.
    if (const tmPlatform* named = GetPlatformWithName(name); named && platform.name.empty()) {
        // Stores a copy, so the returned reference is to the settings' own member and not to an
        // element of the list.
        platform = *named;
        CustomDebug::LogFormat("{0} platform : {1}", {use, name});
    }
    return platform;
}
