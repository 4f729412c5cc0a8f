/*
 * Checks how paths become assets and how pictures become textures. Links are resolved to a
 * resource or to a loose file, and loads answer through callbacks that arrive while the world
 * ticks, so the tests start a load, tick and then look. Texture tests cover sharing, waiting and
 * release, with a loader that answers when the test tells it to. The last test damages a copy of
 * the content and expects the game to end.
 */
#include "app/Game.h"
#include "core/assets/AssetLink.h"
#include "core/assets/GUIDMapper.h"
#include "core/assets/PathUtils.h"
#include "core/atlases/tmTextureCollection.h"
#include "core/textures/TextureCache.h"
#include "core/textures/TextureManager.h"
#include "engine/base/Files.h"
#include "engine/net/UrlLoader.h"
#include "support/TemporaryFolder.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

using namespace engine;

namespace {

const Image FAINT_WHITE{1, 1, {{255, 255, 255, 128}}};

// Reads the link as a field of a component described in text, the way content holds it. A path
// that names nothing therefore throws while the component is built, unlike an AssetLink made
// directly from a path.
AssetLink LinkTo(TestWorld& world, const std::string& path) {
    return world.Spawn<tmStaticBatchedSceneObject>("tmStaticBatchedSceneObject: {staticLink: " + path + "}")
        ->StaticLink();
}

// A loader that promises a picture of 8 by 8 and delivers nothing by itself. The test calls the
// stored callback from a thread of its own, and then reads which handle was given back.
struct LateLoader final : ITextureLoader {
    void Init(Callback callbackLoad, Callback) override { report = callbackLoad; }
    TextureManager::TextureInfo GetInfo(const std::string&) override { return {true, 8, 8}; }
    NativeHandle LoadTexture(const std::string&, bool) override { return nullptr; }
    NativeHandle LoadTextureAsync(const std::string&, bool) override { return &pending; }
    void ReleaseTexture(NativeHandle handle) override { released = handle; }
    void Deinit() override {}

    // Its address is the handle that ties the later report to this request; the picture in it is
    // not used.
    Image pending;
    Callback report;
    NativeHandle released = nullptr;
};

// The build's content, but with loose files of its own.
struct ContentWithOwnLooseFiles {
    // Large folders that are only read are linked, while the loose files are copied, so that
    // writing or cutting one does not touch the build's content.
    ContentWithOwnLooseFiles() {
        const std::filesystem::path baked = TestWorld::BakedContent();
        for (const char* shared : {"Resources", "host"})
            std::filesystem::create_directory_symlink(baked / shared, folder / shared);
        std::filesystem::copy(baked / "StreamingAssets", folder / "StreamingAssets",
                              std::filesystem::copy_options::recursive);
    }
    std::string LooseFile(const std::string& file) const { return folder / ("StreamingAssets/" + file); }

    TemporaryFolder folder;
};

// Of which one is cut to half its length.
struct ContentWithAFileCutShort : ContentWithOwnLooseFiles {
    explicit ContentWithAFileCutShort(const std::string& looseFile) {
        const std::string cut = LooseFile(looseFile);
        // The beginning of the file stays intact, so the damage shows only at its end.
        std::filesystem::resize_file(cut, std::filesystem::file_size(cut) / 2);
    }
};

} // namespace

TEST(AssetLink, FindsResourcesAndLooseFilesThroughTheIdentifierMap) {
    TestWorld world;
    const AssetLink resource = LinkTo(world, "templates/managers/Scheduler");
    EXPECT_EQ(resource.Name(), "Scheduler");
    Ref<SceneObject> instance;
    // The answer comes during a later tick, not inside this call. The callback captures a local by
    // reference, which has to live until then.
    resource.GetInstanceAsync([&](Ref<SceneObject> made) { instance = made; });
    world.Tick(2);
    EXPECT_TRUE(instance && resource.IsLoaded());

    const AssetLink file = LinkTo(world, "streaming/Textures/Loader/loader_2208x1242.png");
    // A PNG file begins with one byte that is not text, followed by these three letters.
    EXPECT_EQ(file.GetWWW()->Bytes().substr(1, 3), "PNG");
    EXPECT_THROW(LinkTo(world, "templates/Nothing"), ContentError);
}

// A path names a resource by "Resources/" in it and a loose file by "StreamingAssets/", wherever the folder stands and
// whatever the extension; the first time a folder stands in the path counts, and a path with both is a resource, which
// is never read as a loose file even where there is one. A half made on its own takes a path without its folder as it
// stands, as it does a loose file's own path or an address.
TEST(AssetLink, TellsAResourceFromALooseFileByTheFolderInItsPath) {
    const ContentWithOwnLooseFiles content;
    // These files really exist, so when a case below is not read, the rule about paths is the
    // reason and not a missing file. "icon" has no extension because one of the paths has none.
    for (const char* file : {"Textures/icon.png", "icon", "Resources/icon.png"})
        WriteFile(content.LooseFile(file), "loose");
    TestWorld world({.contentFolder = content.folder.Path()});
    // In the expected paths, "@" is the folder of loose files and "=" the path itself.
    const auto expand = [](const char* path, const char* expected) {
        const std::string_view text = expected;
        if (text == "=")
            return std::string(path);
        return text.starts_with('@') ? PathUtils::GetDataRoot() + '/' + std::string(text.substr(1)) : std::string(text);
    };
    // For "Assets/Resources/Fx/Resources/FX_A.v2.data" everything up to the first "Resources/"
    // goes, and then the last extension, which leaves "Fx/Resources/FX_A.v2". A resource path
    // without an extension comes out empty, and so does its name, because removing an extension
    // that is not there gives nothing. "Assets/StreamingAssets/Resources/icon.png" fills both
    // halves, yet it is not read as a loose file.
    const struct {
        const char* path;
        const char* resource;
        const char* streaming;
        const char* name;
        const char* resourceAlone;
        const char* streamingAlone;
        bool isRead; // as a loose file, by GetWWW and GetWWWAsync
    } cases[] = {
        {"Assets/Resources/templates/managers/Scheduler.asset", "templates/managers/Scheduler", "", "Scheduler",
         "templates/managers/Scheduler", "=", false},
        {"Assets/Resources/Fx/Resources/FX_A.v2.data", "Fx/Resources/FX_A.v2", "", "FX_A.v2", "Fx/Resources/FX_A.v2",
         "=", false},
        {"Mods/Resources/icon.png", "icon", "", "icon", "icon", "=", false},
        {"Assets/Resources/icon", "", "", "", "", "=", false},
        {"Assets/StreamingAssets/Textures/icon.png", "", "@Textures/icon.png", "icon", "=", "@Textures/icon.png", true},
        {"Mods/StreamingAssets/icon", "", "@icon", "", "=", "@icon", true},
        {"Assets/StreamingAssets/Resources/icon.png", "icon", "@Resources/icon.png", "icon", "icon",
         "@Resources/icon.png", false},
        {"Assets/Resources/StreamingAssets/icon.png", "StreamingAssets/icon", "@icon.png", "icon",
         "StreamingAssets/icon", "@icon.png", false},
        {"levels/Debut", "", "", "", "=", "=", false},
        {"icon.png", "", "", "icon", "=", "=", false},
        {"/opt/game/StreamingAssets/icon.png", "", "=", "icon", "=", "=", false},
        {"https://example.org/StreamingAssets/icon.png", "", "=", "icon", "=", "=", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const AssetLink link(c.path);
        EXPECT_EQ(link.ResourcePath(), c.resource);
        EXPECT_EQ(link.StreamingAssetPath(), expand(c.path, c.streaming));
        EXPECT_EQ(link.IsResource(), *c.resource != '\0');
        EXPECT_EQ(link.IsStreamingAsset(), *c.streaming != '\0');
        EXPECT_EQ(link.Name(), c.name);
        EXPECT_EQ(AssetResource(c.path).ResourcePath(), expand(c.path, c.resourceAlone));
        EXPECT_EQ(AssetStreaming(c.path).StreamingAssetPath(), expand(c.path, c.streamingAlone));
        EXPECT_EQ(static_cast<bool>(AssetLink(c.path).GetWWW()), c.isRead);
        // Empty until the callback runs, which keeps "no answer yet" apart from the answer "not
        // read".
        std::optional<bool> isReadLater;
        AssetLink(c.path).GetWWWAsync(
            [&](const AssetStreaming::Request& request) { isReadLater = static_cast<bool>(request); });
        EXPECT_TRUE(world.RunUntil([&] { return isReadLater.has_value(); }, 5)) << "no answer from GetWWWAsync";
        EXPECT_EQ(isReadLater, c.isRead);
    }
}

TEST(AssetLink, AlwaysCallsBackWhenALoadFails) {
    TestWorld world;
    // An empty path, a missing resource and a missing loose file. Each is asked for both as an
    // asset and as a loose file, and both callbacks must come with nothing in them, or whoever
    // waits would wait for good.
    for (const char* path : {"", "Assets/Resources/nothing.asset", "Assets/StreamingAssets/nothing.png"}) {
        int failures = 0;
        AssetLink(path).GetAssetAsync([&](Ref<Object> asset) { failures += !asset; });
        AssetLink(path).GetWWWAsync([&](const AssetStreaming::Request& request) { failures += !request; });
        world.Tick(2);
        EXPECT_EQ(failures, 2) << path;
    }
}

TEST(GUIDMapper, RefusesPathsThatLeaveTheContent) {
    TestWorld world;
    // Has to be set before the parse that logs the error.
    world.ExpectError("leaves the content");
    const std::string a(32, 'a'), b(32, 'b');
    // A line is an identifier of 32 characters followed directly by its path. Lines too short for
    // that are skipped, and the path that climbs out with ".." is dropped with an error while the
    // good line beside it is kept.
    EXPECT_EQ(GUIDMapper::Parse("short\n\n" + a + "Assets/x.png\n" + b + "Assets/StreamingAssets/../../secret"),
              (GUIDMapper::Map{{a, "Assets/x.png"}}));
}

TEST(PathUtils, GivesNothingWhenThereIsNothingToRemove) {
    EXPECT_EQ(PathUtils::RemovePathExtention("a/b.c.png"), "a/b.c");
    // Without a dot the result is empty, not the name unchanged. Callers that want the name back
    // have to handle that themselves.
    EXPECT_EQ(PathUtils::RemovePathExtention("name"), "");
    EXPECT_EQ(PathUtils::RemoveLastPathComponent("a/b/"), "a");
}

TEST(TextureCache, LoadsAFileOnceAndPremultipliesIt) {
    TestWorld world;
    const TemporaryFolder folder;
    const std::string path = folder / "dot.png";
    WriteFile(path, FAINT_WHITE.EncodePng());
    const Ref<Texture> texture = TextureCache::LoadTexture(path, TextureDataSource::StreamingAssets);
    // White at an alpha of 128 becomes 255 * 128 / 255 = 128 in each colour channel.
    EXPECT_EQ(texture->ReadPixels().pixels.at(0), (Color32{128, 128, 128, 128}));
    EXPECT_EQ(TextureCache::LoadTexture(path, TextureDataSource::StreamingAssets), texture);
    TextureCache::UnloadTexture(texture);
    // Unloading destroys the texture for all who hold it, so this reference turns empty although
    // it was never reset.
    EXPECT_FALSE(texture);
}

TEST(TextureCache, AnswersEveryoneWhoWaitsEvenWhenTheLoadFails) {
    TestWorld world;
    int failures = 0;
    // Both requests are made before the first tick, so the second arrives while the first is still
    // under way. Each needs its own answer.
    for (int i = 0; i < 2; ++i)
        TextureCache::LoadTextureAsync("nothing", TextureDataSource::Resources, TextureFormat::RGBA32,
                                       [&](Ref<Texture> texture) { failures += !texture; });
    EXPECT_TRUE(TextureCache::HasIncompleteDownloads());
    world.Tick(2);
    EXPECT_EQ(failures, 2);
}

TEST(TextureManager, AnswersABlankUntilALoaderOnAnotherThreadHasThePicture) {
    TestWorld world;
    EXPECT_EQ(TextureManager::LoadTexture("/nowhere.png")->Width(), 4);
    EXPECT_EQ(TextureManager::LoadTexture(PathUtils::GetDataRoot() + "/../nowhere.png")->Width(), 4); // not installed

    const auto loader = std::make_shared<LateLoader>();
    TextureManager::RegisterLoader(loader);
    const Ref<Texture> texture = TextureManager::LoadTextureAsync("any", false, 2, 2);
    // The size comes from the loader's GetInfo, not from the 2 by 2 passed in.
    EXPECT_EQ(texture->Width(), 8);
    // The report is finished before the tick, and the texture takes on the picture during that
    // tick, not on the loader's thread.
    std::thread(loader->report, &loader->pending, &FAINT_WHITE).join();
    world.Tick(2);
    EXPECT_EQ(texture->Width(), 1);
    TextureManager::UnloadTexture(texture);
    // Once the picture has arrived, it is the handle to give back, in place of the pending one.
    EXPECT_EQ(loader->released, &FAINT_WHITE);
}

// A picture of the install was whole when it was installed: cut short, it ends the game, as a baked one does, however
// it is loaded. Only the ends of the file are read at the load, so that a run without a window finds it too.
TEST(TextureManager, EndsTheGameAtAPictureOfTheInstallCutShort) {
    const struct {
        const char* file; // among the loose files
        const char* loader;
        std::function<void(TestWorld&)> load;
    } cases[] = {
        {"Textures/Loader/loader_2208x1242.png", "the launch", [](TestWorld&) { app::Game::Launch(); }},
        {"icon.png", "the launch", [](TestWorld&) { app::Game::Launch(); }},
        {"Textures/Loader/loader_2208x1242.png", "a streamed atlas",
         [](TestWorld& world) {
             world.Define<Resource>("art/streamed", R"(
                 class: spxStreamedSpriteCollectionData
                 streamingTextures: Textures/Loader/loader_2208x1242.png
                 textureLoadAsync: true
                 sprites: [{name: whole, area: [0, 0, 100, 50], uv: [0, 0, 1, 1]}])");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file + std::string(" loaded by ") + c.loader);
        // Declared before the world, so the folder outlives the world that reads from it.
        const ContentWithAFileCutShort content(c.file);
        TestWorld world({.contentFolder = content.folder.Path()});
        world.ExpectError("is damaged");
        // Posted, so that the load runs inside the world's own loop and the exception leaves
        // through RunFor, where the check below catches it.
        world->Post([&] { c.load(world); });
        const std::string named = content.folder / "StreamingAssets/" + c.file;
        EXPECT_THAT([&] { world.RunFor(1); }, testing::ThrowsMessage<DamagedInstall>(
                                                  testing::StrEq("The game's file " + named + " is damaged.")));
    }
}
