/*
 * Checks the Android build helpers on files in a temporary folder and on manifest elements held in
 * memory.
 */
#include "engine/base/Files.h"
#include "platform/tools/AndroidSettingUtils.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;

TEST(BuildSettings, GradleLinesGoAboveTheirMarkerInOrderAndOnlyOnce) {
    const TemporaryFolder project;
    const std::string file = project / AndroidUtilsConstants::GRADLE_FILE_PATH;
    // The space inside an entry survives the split, while the blanks around and between entries
    // are dropped.
    const AndroidBuildSettings settings(AndroidSettingUtils::SplitString(" compile 'a' \tcompile 'b'"),
                                        std::vector<std::string>{"maven()"});
    // The Gradle file does not exist yet, and that must raise an error.
    EXPECT_ANY_THROW(AndroidSettingUtils::AddGradleElements(settings.AndroidGradleElements(), project.Path()));

    WriteFile(file, "**REPOSITORIES**\n**DEPENDENCIES**");
    // The second pass finds its lines already there and must leave the file unchanged.
    for (int pass = 0; pass < 2; ++pass)
        AndroidSettingUtils::AddGradleElements(settings.AndroidGradleElements(), project.Path());
    EXPECT_EQ(ReadFile(file), "maven()\n**REPOSITORIES**\ncompile 'a'\ncompile 'b'\n**DEPENDENCIES**");

    WriteFile(project / "build.gradle", "");
    WriteFile(project / "notes.txt", "");
    EXPECT_THAT(AndroidSettingUtils::GetAllFilesInDirectory(project.Path(), "*.gradle"),
                ElementsAre(file, project / "build.gradle"));
}

TEST(BuildSettings, KeysMadeOfDigitsAreEscapedOnceForEveryManifestElement) {
    AndroidBuildSettings settings;
    settings.AndroidManifestElements() = {{.contentFormat = "{1} {0}"}, {.contentFormat = "id={0}"}};
    settings.SetKeysToManifest({"12", "x3"});
    EXPECT_EQ(settings.AndroidManifestElements()[0].Content(), "x3 \\u0031\\u0032");
    EXPECT_EQ(settings.AndroidManifestElements()[1].Content(), "id=\\u0031\\u0032");
}
