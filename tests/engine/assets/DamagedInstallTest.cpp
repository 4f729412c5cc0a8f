#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/data/DataNode.h"
#include "engine/render/Texture.h"
#include "support/TemporaryFolder.h"
#include "support/TestWorld.h"
#include "yaml/YamlData.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace engine;
using namespace std::string_literals;
using testing::StrEq;

namespace {

// A baked folder of one level, one picture and one loose file, listed in its identifier map as the bake lists them.
struct BakedFolder {
    BakedFolder() {
        WriteFile(folder / "StreamingAssets/guids",
                  "00000000000000000000000000000000Assets/Resources/levels/Debut.asset\n"
                  "00000000000000000000000000000001Assets/Resources/art/page0.asset\n"
                  "00000000000000000000000000000002Assets/StreamingAssets/icon.png\n");
        WriteFile(folder / "Resources/levels/Debut.data", Level());
        WriteFile(folder / "Resources/art/page0.png", Picture());
        WriteFile(folder / "StreamingAssets/icon.png", Image{.width = 1, .height = 1, .pixels = {{}}}.EncodePng());
    }

    static std::string Level() { return bake::ParseYaml("{class: TextResource, text: the first level}").Encode(); }
    static std::string Picture() {
        return Image{.width = 4, .height = 4, .pixels = std::vector<Color32>(16)}.EncodePng();
    }
    TemporaryFolder folder;
};

} // namespace

// A file that a player's disk lost or spoilt after the bake: the player learns which, and the run ends at the tick
// that ran into it, instead of going on without it.
TEST(DamagedInstall, NamesTheFileAndEndsTheRun) {
    const std::string RANDOM_BYTES = "\x93\x07\xf1 random bytes \xff\x00\x42"s; // the NUL and the byte after it too
    const std::string HALF_A_LEVEL = BakedFolder::Level().substr(0, 30);
    const std::string HALF_A_PICTURE = BakedFolder::Picture().substr(0, BakedFolder::Picture().size() / 2);
    std::string pictureSpoiltInside = BakedFolder::Picture();     // it still begins and ends as a PNG
    pictureSpoiltInside[pictureSpoiltInside.size() - 20] ^= 0x55; // in the compressed pixels
    const struct {
        const char* file;
        std::optional<std::string> bytes; // none: deleted
        const char* load;                 // a resource, or a loose picture as "StreamingAssets/NAME"
        const char* named;                // as the message names it
        const char* problem;
        bool isDrawn = false; // else only loaded, as a headless run does
    } cases[] = {
        {"Resources/levels/Debut.data", RANDOM_BYTES, "levels/Debut", "Resources/levels/Debut.data", "is damaged"},
        {"Resources/levels/Debut.data", HALF_A_LEVEL, "levels/Debut", "Resources/levels/Debut.data", "is damaged"},
        {"Resources/levels/Debut.data", std::nullopt, "levels/Debut", "Resources/levels/Debut", "is missing"},
        {"Resources/art/page0.png", RANDOM_BYTES, "art/page0", "Resources/art/page0.png", "is damaged"},
        {"Resources/art/page0.png", HALF_A_PICTURE, "art/page0", "Resources/art/page0.png", "is damaged"},
        {"Resources/art/page0.png", pictureSpoiltInside, "art/page0", "Resources/art/page0.png", "is damaged", true},
        {"StreamingAssets/icon.png", std::nullopt, "art/page0", "StreamingAssets/icon.png", "is missing"},
        {"StreamingAssets/icon.png", HALF_A_PICTURE, "StreamingAssets/icon.png", "StreamingAssets/icon.png",
         "is damaged"},
        {"StreamingAssets/icon.png", pictureSpoiltInside, "StreamingAssets/icon.png", "StreamingAssets/icon.png",
         "is damaged", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file + std::string(" ") + c.problem);
        const BakedFolder baked;
        if (c.bytes)
            WriteFile(baked.folder / c.file, *c.bytes);
        else
            std::filesystem::remove(baked.folder / c.file);
        TestWorld world({.contentFolder = baked.folder.Path()});
        world.ExpectError(c.problem);
        world->Post([&] {
            const bool isLoose = std::string_view(c.load).starts_with("StreamingAssets/");
            const Ref<Texture> picture =
                isLoose ? Texture::LoadInstalled(baked.folder / c.load) : Resources::Load<Texture>(c.load);
            if (c.isDrawn)
                picture->ReadPixels(); // as a drawing reads it: a picture is decoded only then
        });
        EXPECT_THAT([&] { world.Tick(); }, testing::ThrowsMessage<DamagedInstall>(StrEq(
                                               "The game's file " + baked.folder / c.named + ' ' + c.problem + '.')));
        EXPECT_NO_THROW(world.Tick()); // once said, it is for whoever runs the world to end it
    }
}

TEST(DamagedInstall, IsNotSaidOfACompleteFolder) {
    const BakedFolder baked;
    TestWorld world({.contentFolder = baked.folder.Path()});
    world->Post([] {
        EXPECT_EQ(Resources::Load<TextResource>("levels/Debut")->text, "the first level");
        EXPECT_EQ(Resources::Load<Texture>("art/page0")->ReadPixels().width, 4);
        EXPECT_EQ(Texture::LoadInstalled(Resources::StreamingFolder() + "/icon.png")->ReadPixels().width, 1);
    });
    EXPECT_NO_THROW(world.Tick());
}
