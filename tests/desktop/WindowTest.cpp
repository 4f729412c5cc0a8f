#include "desktop/window/Window.h"

#include "desktop/graphics/GlGraphics.h"
#include "desktop/window/TickPacer.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace desktop;
using namespace engine;

namespace {

constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 GREEN{0, 255, 0, 255};
constexpr Color32 BLUE{0, 0, 255, 255};
constexpr Color32 WHITE{255, 255, 255, 255};
constexpr Color32 BLACK{0, 0, 0, 255};

// Draws in pixels, with z from -1 to 1.
class GraphicsTest : public testing::Test {
protected:
    GraphicsTest() {
        Projection projection = Projection::ForPixels({320, 180});
        projection.depthScale = 1;
        list.BeginView(projection);
    }

    // The texture covers the quad from corner to corner. Quads of the same blend and texture can
    // end up in one batch, which some tests depend on.
    void Paint(const Rect& area, float z, Color32 color, Blend blend = Blend::Straight, Ref<Texture> texture = {}) {
        Mesh mesh;
        mesh.AddQuad(area, {0, 0, 1, 1}, color);
        Material material;
        material.blend = blend;
        material.texture = texture;
        list.AddMesh(material, mesh, {.origin = {0, 0, z}});
    }

    Color32 PixelAt(int x, int y) {
        window.Draw(list);
        // Here y counts up from the bottom, but the rows of a picture run from the top: y = 170
        // reads row 9.
        return window.Capture().pixels.at((179 - y) * 320 + x);
    }

    // Declared first, so it is made before the world and the list, and outlives them.
    Window window{{.width = 320, .height = 180, .isOffscreen = true}};
    TestWorld world;
    DrawList list;
};

TEST_F(GraphicsTest, AMaskHidesOnlyWhatIsLaterAndBehind) {
    Paint({0, 0, 320, 180}, 0.5f, RED);
    Paint({0, 0, 100, 180}, 0, {}, Blend::DepthMask);
    Paint({0, 0, 320, 50}, 0.5f, GREEN);
    Paint({0, 100, 320, 50}, -0.5f, BLUE);
    // The mask covers x below 100 at depth 0. Green lies behind it at 0.5 and is hidden at x = 50,
    // where the earlier red stays; at x = 150 there is no mask. Blue at -0.5 is in front and
    // shows.
    EXPECT_EQ(PixelAt(50, 20), RED);
    EXPECT_EQ(PixelAt(150, 20), GREEN);
    EXPECT_EQ(PixelAt(50, 120), BLUE);

    // This view runs from 0 to 2 both ways, as the shift turns 0 into -1 and 2 into 1. Its own
    // mask is a far corner, so green must cover the place that the first view had masked.
    list.BeginView({.shift = {-1, -1}, .depthScale = 1});
    Paint({1.9f, 1.9f, 0.1f, 0.1f}, 0, {}, Blend::DepthMask);
    Paint({0, 0, 2, 2}, 0.5f, GREEN);
    EXPECT_EQ(PixelAt(50, 20), GREEN) << "another camera's masks do not count";
}

// A frame with masks is drawn apart, and must still come out in the viewport, the bars black, whatever its size.
TEST_F(GraphicsTest, ShowsAFrameWithMasksInTheViewportBetweenItsBars) {
    Paint({0, 0, 320, 180}, 0.5f, RED);
    Paint({0, 0, 160, 180}, 0, {}, Blend::DepthMask);
    Paint({0, 0, 320, 180}, 0.5f, GREEN);
    GlGraphics graphics;
    const Rect whole{0, 0, 320, 180};
    const struct {
        // In the narrower area, x = 80 to 240 shows the whole frame at half its width, so the edge
        // of the mask at 160 lands on 80 + 80 = 160. Pixels 70 and 250 lie in the bars.
        Rect area;
        std::vector<std::pair<int, Color32>> colorsAt; // along a row
    } cases[] = {{whole, {{10, RED}, {150, RED}, {170, GREEN}, {310, GREEN}}},
                 {{80, 0, 160, 180}, {{70, BLACK}, {90, RED}, {230, GREEN}, {250, BLACK}}}};
    for (const auto& c : cases) {
        graphics.SetViewport({320, 180}, c.area, 1);
        graphics.Draw(list);
        // The whole window again before the capture, because the index below counts on rows of 320
        // pixels.
        graphics.SetViewport({320, 180}, whole, 1);
        const Image picture = graphics.Capture();
        for (const auto& [x, color] : c.colorsAt)
            EXPECT_EQ(picture.pixels.at(90 * 320 + x), color) << c.area.x << " " << x;
    }
}

TEST_F(GraphicsTest, BlendsAndShowsPicturesUpright) {
    list.Fill({0, 0, 1, 1});
    const Image picture{1, 2, {RED, {0, 255, 0, 51}}};
    const Ref<Texture> texture = Texture::Create(picture);
    Paint({0, 0, 100, 180}, 0, {}, Blend::Straight, texture);
    Paint({100, 0, 100, 180}, 0, {51, 0, 0, 51}, Blend::Premultiplied);
    Paint({200, 0, 100, 180}, 0, {51, 0, 0, 51}, Blend::Additive);
    EXPECT_EQ(PixelAt(50, 170), RED);
    // An alpha of 51 is a fifth of 255. Straight blending gives 255 / 5 = 51 of green and leaves
    // 204 of the blue. Premultiplied adds its 51 of red unscaled and also leaves 204; additive
    // leaves the blue at 255.
    EXPECT_EQ(PixelAt(50, 10), (Color32{0, 51, 204, 255}));
    EXPECT_EQ(PixelAt(150, 10), (Color32{51, 0, 204, 255}));
    EXPECT_EQ(PixelAt(250, 10), (Color32{51, 0, 255, 255}));
    EXPECT_EQ(texture->ReadPixels().pixels, picture.pixels) << "read back from the device";
}

TEST_F(GraphicsTest, TintsEachPartOfACallByItsOwnColour) {
    const Ref<Texture> texture = Texture::Create({1, 1, {GREEN}});
    Paint({0, 0, 100, 180}, 0, WHITE, Blend::Straight, texture);
    ASSERT_FALSE(list.Batches().at(0).isTinted);
    EXPECT_EQ(PixelAt(50, 90), GREEN);

    Paint({100, 0, 100, 180}, 0, {255, 255, 255, 128}, Blend::Straight, texture);
    Paint({200, 0, 100, 180}, 0, WHITE, Blend::Straight, texture);
    // The three quads share blend and texture and so become one batch, although only the middle
    // one has a tint.
    ASSERT_EQ(list.Batches().size(), 1);
    EXPECT_TRUE(list.Batches()[0].isTinted) << "once tinted, the whole call is";
    EXPECT_EQ(PixelAt(50, 90), GREEN);
    EXPECT_EQ(PixelAt(150, 90), (Color32{0, 128, 0, 255}));
    EXPECT_EQ(PixelAt(250, 90), GREEN);
}

TEST_F(GraphicsTest, ShowsAPictureFromAFileAtTheDetailOfTheWindow) {
    const Ref<Texture> texture = Texture::CreateFromPng(Image{2, 2, {RED, GREEN, BLUE, RED}}.EncodePng());
    Paint({0, 0, 320, 180}, 0, {}, Blend::Straight, texture);
    // Red is in two of the four pixels, 510 / 4 = 127.5, rounded to 128; green and blue are in one
    // each, 255 / 4 = 63.75, rounded to 64.
    EXPECT_EQ(PixelAt(10, 170), (Color32{128, 64, 64, 255})) << "halved into one pixel, the mean of the four";
}

TEST_F(GraphicsTest, GivesMipmapsToAPictureShownSmallWhateverElseItsCallDraws) {
    std::vector<Color32> pixels(64, WHITE);
    // In rows of 8, these are columns 3 and 4 of rows 3 and 4. A single sample at the middle would
    // see nothing but red, while the mean of all 64 pixels is mostly white.
    for (const int i : {27, 28, 35, 36})
        pixels[i] = RED; // the middle four
    const Ref<Texture> texture = Texture::Create({8, 8, pixels});
    Paint({0, 0, 320, 180}, 0, {}, Blend::Straight, texture);
    Paint({100, 100, 1, 1}, 0, {}, Blend::Straight, texture);
    // The large and the tiny quad share a batch, so the need for mipmaps cannot be judged by the
    // first quad alone.
    ASSERT_EQ(list.Batches().size(), 1);
    EXPECT_EQ(PixelAt(160, 90), RED) << "shown large, it keeps its detail";
    const Color32 small = PixelAt(100, 100);
    EXPECT_GT(small.g, 128) << "shown at an eighth, it is mostly the white around the middle";
}

TEST_F(GraphicsTest, MakesEveryLevelOfMipmapsOfAPictureOfOddSides) {
    // Sides are halved and rounded down until both are 1: 37x5, 18x2, 9x1, 4x1, 2x1, 1x1. The
    // shorter side gets to 1 first and has to stay there.
    const Ref<Texture> texture = Texture::Create({37, 5, std::vector<Color32>(185, WHITE)});
    Paint({100, 100, 2, 1}, 0, {}, Blend::Straight, texture);
    EXPECT_EQ(PixelAt(100, 100), WHITE) << "a missing level leaves the picture unfinished, and black";
}

TEST(GlGraphics, HalvesPicturesForASmallWindow) {
    const struct {
        float windowWidth;
        // The share of 2208 decides: 1366 is 0.62 and keeps full detail, 1280 is 0.58 and halves
        // once; 663 is 0.300 and still halves once, 640 is 0.29 and halves twice.
        int halvings;
    } cases[] = {{4416, 0}, {2208, 0}, {1920, 0}, {1366, 0}, {1280, 1}, {663, 1}, {640, 2}, {320, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(GlGraphics::HalvingsFor(c.windowWidth / 2208), c.halvings) << c.windowWidth;
}

// Uploads nothing, and notes the size of what it was given.
struct CountingGraphics : Graphics {
    struct Nothing : DeviceTexture {
        Image ReadBack() const override { return {}; }
    };
    void Draw(const DrawList&) override {}
    Image Capture() override { return {}; }
    std::unique_ptr<DeviceTexture> Upload(const Image& image) override {
        ++uploads;
        widths.push_back(image.width);
        return std::make_unique<Nothing>();
    }
    // Set by the test, to play windows of different sizes.
    int Halvings() const override { return halvings; }

    int halvings = 0;
    int uploads = 0;
    std::vector<int> widths;
};

TEST_F(GraphicsTest, UnloadsThePicturesLeastLatelyDrawnOnceOverBudget) {
    CountingGraphics graphics;
    std::vector<Ref<Texture>> textures(3);
    for (Ref<Texture>& texture : textures)
        texture = Texture::CreateFromPng(Image{1, 1, {RED}}.EncodePng());

    TextureBudget budget(2);
    // There is room for two pictures. Drawing 2 unloads 1, as 0 was drawn since; drawing 1 then
    // unloads 2. A frame that draws all three goes over the budget but keeps them, so it uploads
    // only the missing one, and its repeat uploads none.
    const struct {
        std::vector<int> drawn;
        int uploads;
    } frames[] = {{{0, 1}, 2}, {{0}, 0}, {{2}, 1}, {{0}, 0}, {{1}, 1}, {{0, 1, 2}, 1}, {{0, 1, 2}, 0}};
    for (const auto& frame : frames) {
        list.Clear();
        for (const int index : frame.drawn)
            Paint({0, 0, 1, 1}, 0, {}, Blend::Straight, textures[index]);
        // Room is made before the uploads, so that what is unloaded here shows up as a new upload
        // below.
        budget.MakeRoomFor(list, 0);
        for (const int index : frame.drawn)
            textures[index]->UploadedTo(graphics);
        EXPECT_EQ(std::exchange(graphics.uploads, 0), frame.uploads) << "frame " << &frame - frames;
    }

    // What is covered counts as drawn, to be there as soon as the cover goes.
    TextureBudget tight(1);
    // Picture 0 is loaded already. If being covered in the second frame did not count as drawn, it
    // would be unloaded there and uploaded again, and the count would not stay 0.
    for (const bool isCovered : {false, true, false}) {
        list.Clear();
        Paint({0, 0, 1, 1}, 0, {}, Blend::Straight, textures[0]);
        if (isCovered) {
            list.Cover();
            Paint({0, 0, 1, 1}, 0, {}, Blend::Straight, textures[1]);
        }
        tight.MakeRoomFor(list, 0);
        textures[0]->UploadedTo(graphics);
    }
    EXPECT_EQ(graphics.uploads, 0);
}

TEST_F(GraphicsTest, BringsPicturesFromFilesBackAtANewDetail) {
    CountingGraphics graphics;
    const Image picture{6, 2, std::vector<Color32>(12, RED)};
    const Ref<Texture> fromFile = Texture::CreateFromPng(picture.EncodePng());
    const Ref<Texture> given = Texture::Create(picture);
    Paint({0, 0, 1, 1}, 0, {}, Blend::Straight, fromFile);
    Paint({0, 0, 1, 1}, 0, {}, Blend::Straight, given);

    TextureBudget budget;
    // Only the picture from a file follows the detail: 6 wide becomes 3, then 2, as 1.5 rounds up,
    // then 6 again. The one given as pixels is uploaded once, at 6. Frames at an unchanged detail
    // upload nothing.
    const struct {
        int halvings;
        std::vector<int> widths;
    } frames[] = {{1, {3, 6}}, {1, {}}, {2, {2}}, {2, {}}, {0, {6}}};
    for (const auto& frame : frames) {
        graphics.halvings = frame.halvings;
        budget.MakeRoomFor(list, graphics.Halvings());
        for (const Ref<Texture>& texture : {fromFile, given})
            texture->UploadedTo(graphics);
        EXPECT_EQ(std::exchange(graphics.widths, {}), frame.widths) << "frame " << &frame - frames;
    }
    EXPECT_EQ(fromFile->Width(), 6) << "its size is that of the whole picture";
}

TEST(Letterbox, MapsTheMouseThroughTheBars) {
    EXPECT_EQ(Letterbox::ScreenSizeFor({1280, 720}), Vector2(2208, 1242));
    // In proportion, 600x900 would be 3312 high, but the height stops at three quarters of the
    // width, 1656, and bars fill the rest.
    EXPECT_EQ(Letterbox::ScreenSizeFor({600, 900}), Vector2(2208, 1656));
    const Letterbox tall{.windowSize = {1104, 821}, .screenSize = {2208, 1242}};
    // The width gives a scale of 1104 / 2208 = 0.5, so the picture is 621 high, and the 200 pixels
    // left over make two bars of 100. ToScreen turns y over: the top edge at 100 becomes 1242.
    EXPECT_EQ(tall.Area(), (Rect{0, 100, 1104, 621}));
    EXPECT_EQ(tall.ToScreen({0, 100}), Vector2(0, 1242));
    EXPECT_EQ(tall.ToScreen({1104, 721}), Vector2(2208, 0));
}

TEST(WindowSettings, RefusesWhatIsNoSize) {
    WindowSettings settings;
    EXPECT_TRUE(settings.ReadSize("800x600"));
    for (const char* text :
         {"", "800", "800x", "x600", "640x480x2", "640x480px", "-640x480", "10x10", "99999999999x480"})
        EXPECT_FALSE(settings.ReadSize(text)) << text;
    // Still the first size: a refused text must leave the settings as they were, even when its
    // first half could be read.
    EXPECT_EQ(settings.width, 800);
    EXPECT_EQ(settings.height, 600);
}

TEST(TickPacer, CatchesUpOnAHiccupAndForgetsAStall) {
    const TickPacer::Clock::time_point start;
    const auto at = [start](int milliseconds) { return start + std::chrono::milliseconds(milliseconds); };
    TickPacer pacer(start);
    // The counts fit a tick every sixtieth of a second. At 51 ms the ticks of 33.3 and 50 are due,
    // so 2. At 5000 ms nearly 300 are, but only 4 are given and the rest are dropped; the next
    // falls due at 5016.7.
    const std::pair<int, int> ticksByTime[] = {{0, 1},  {16, 0},   {17, 1},   {51, 2},
                                               {67, 1}, {5000, 4}, {5010, 0}, {5017, 1}};
    for (const auto& [milliseconds, ticks] : ticksByTime)
        EXPECT_EQ(pacer.TakeDueTicks(at(milliseconds)), ticks) << milliseconds;
}

} // namespace
