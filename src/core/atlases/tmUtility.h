#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <vector>

struct tmPlatform;
class tmResourceCollectionLink;

// Names and links of atlases, with and without their platform's postfix.
namespace tmUtility {

using Links = std::vector<engine::Ref<tmResourceCollectionLink>>;

// 32 hexadecimal digits.
std::string NewGUID();

std::string PlatformlessPath(std::string path);
// The postfix goes before the extension, in place of any other.
std::string PathForPlatform(std::string_view path, const tmPlatform& platform);

engine::Ref<tmResourceCollectionLink> ResourceLinkByGUID(std::string_view id);
// The platform's version of every link, or of these; a link that has none is left out.
Links GetAllResourceLinks(const tmPlatform& platform);
Links GetAllResourceLinksFor(const tmPlatform& platform, const Links& links);

} // namespace tmUtility
