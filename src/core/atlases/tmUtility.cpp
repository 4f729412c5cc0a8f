/*
 * Builds the names under which atlas links are stored per platform and loads links by those names.
 * To find a platform's version of a link, the link's own path is stripped of known postfixes,
 * given the wanted one and loaded.
 */
#include "core/atlases/tmUtility.h"

#include "core/atlases/tmTextureCollection.h"
#include "core/text/StringExtension.h"
#include "core/utility/ArrayExtention.h"
#include "engine/base/Guid.h"

using namespace engine;

namespace tmUtility {

std::string NewGUID() {
    return StringExtension::RemoveChars(Guid::New().ToString(), '-');
}

std::string PlatformlessPath(std::string path) {
    for (const tmPlatform& platform : tmSettings::AllPlatfrorms())
        path = StringExtension::Replace(path, platform.postfix, "");
    return path;
}

// With known postfixes "-a" and "-b", "atlas/ui-a.png" for "-b" splits into "atlas/", "ui-a" and
// ".png" and becomes "atlas/ui-b.png". Only the name is stripped, so folders keep theirs. Without
// a slash, npos + 1 wraps to 0 and the whole path is the file; without a dot the extension is
// empty.
std::string PathForPlatform(std::string_view path, const tmPlatform& platform) {
    if (path.empty())
        return {};
    const std::string_view file = path.substr(path.rfind('/') + 1);
    const std::string_view name = file.substr(0, file.rfind('.'));
    return std::string(path.substr(0, path.size() - file.size()))
        .append(PlatformlessPath(std::string(name)) + platform.postfix)
        .append(file.substr(name.size()));
}

// The id is appended as it comes; a postfix is not added here.
Ref<tmResourceCollectionLink> ResourceLinkByGUID(std::string_view id) {
    return Resources::Load<tmResourceCollectionLink>(
        std::string(tmSettings::ResourceFolder).append(tmSettings::ResourceLinkPrefix).append(id));
}

Links GetAllResourceLinks(const tmPlatform& platform) {
    Links all;
    for (const std::string& path : Resources::List(tmSettings::ResourceFolder))
        all.push_back(Resources::Load<tmResourceCollectionLink>(path));
    return GetAllResourceLinksFor(platform, all);
}

Links GetAllResourceLinksFor(const tmPlatform& platform, const Links& links) {
    Links found;
    for (const Ref<tmResourceCollectionLink>& link : links) {
        const auto version =
            link ? Resources::Load<tmResourceCollectionLink>(PathForPlatform(link->Path(), platform)) : nullptr;
        // Links to several platforms' versions of one atlas lead to the same path here, so repeats
        // are dropped.
        if (version && !ArrayExtention::ArrayContains(found, version))
            found.push_back(version);
    }
    return found;
}

} // namespace tmUtility
