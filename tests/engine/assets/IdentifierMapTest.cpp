#include "engine/assets/IdentifierMap.h"
#include "engine/base/Files.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

// The bake lists a resource as "Assets/Resources/PATH.asset" and a loose file as "Assets/StreamingAssets/NAME". Told by
// the folders in its path, each file of the build's own map is what the bake listed it as.
TEST(IdentifierMap, TellsEachFileOfTheBakedMapAsTheBakeListedIt) {
    constexpr std::string_view RESOURCE = "Assets/Resources/";
    constexpr std::string_view RESOURCE_END = ".asset";
    constexpr std::string_view LOOSE_FILE = "Assets/StreamingAssets/";
    const std::optional<std::string> map = ReadFile(TestWorld::BakedContent() + "/StreamingAssets/guids");
    ASSERT_TRUE(map);
    int resources = 0;
    int looseFiles = 0;
    for (const IdentifierMap::Line& line : IdentifierMap::Read(*map)) {
        SCOPED_TRACE(line.path);
        const std::optional<std::string> resource = IdentifierMap::ResourceIn(line.path);
        const std::optional<std::string_view> looseFile = IdentifierMap::LooseFileIn(line.path);
        if (line.path.starts_with(RESOURCE) && line.path.ends_with(RESOURCE_END)) {
            const std::string_view listed =
                line.path.substr(RESOURCE.size(), line.path.size() - RESOURCE.size() - RESOURCE_END.size());
            EXPECT_EQ(resource, listed);
            EXPECT_EQ(IdentifierMap::ResourcePath(listed), line.path);
            ++resources;
        } else {
            ASSERT_TRUE(line.path.starts_with(LOOSE_FILE));
            EXPECT_EQ(resource.value_or(""), ""); // so not taken for a resource
            EXPECT_EQ(looseFile, line.path.substr(LOOSE_FILE.size()));
            EXPECT_EQ(IdentifierMap::LooseFilePath(*looseFile), line.path);
            ++looseFiles;
        }
    }
    EXPECT_GT(resources, 100);
    EXPECT_GT(looseFiles, 0);
}
