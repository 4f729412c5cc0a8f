/*
 * Round-trips images through PNG and checks halving against hand-computed means. The halving cases
 * differ in what becomes of an odd size: RoundedUp turns 5 pixels into 3, RoundedDown into 2, and
 * a side of 1 stays 1 in both.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace engine;

TEST(Image, SurvivesPngExactly) {
    // The second pixel keeps a colour under zero alpha, so an encoder that premultiplied or
    // dropped hidden colours would fail here.
    const Image image{1, 3, {{1, 2, 3, 4}, {200, 100, 50, 0}, {255, 128, 0, 255}}};
    const Image decoded = Image::DecodePng(image.EncodePng()).value();
    EXPECT_EQ(decoded.width, 1);
    EXPECT_EQ(decoded.height, 3);
    EXPECT_EQ(decoded.pixels, image.pixels);
}

TEST(Image, RefusesDamagedAndOversizedPngs) {
    const std::string png = Image{8, 8, std::vector<Color32>(64)}.EncodePng();
    EXPECT_FALSE(Image::DecodePng(""));
    EXPECT_FALSE(Image::DecodePng("<html>Not found</html>"));
    // A PNG ends in a 12-byte IEND chunk, so cutting 20 bytes also damages the chunk before it.
    EXPECT_FALSE(Image::DecodePng(png.substr(0, png.size() - 20)));
    EXPECT_FALSE(Image::DecodePng(Image{9000, 1, std::vector<Color32>(9000)}.EncodePng()));
}

TEST(Image, HalvesIntoTheMeanOfWhatEachPixelCovers) {
    const auto grey = [](const std::vector<std::uint8_t>& levels) {
        std::vector<Color32> pixels(levels.size());
        std::ranges::transform(levels, pixels.begin(), [](std::uint8_t level) {
            return Color32{level, level, level, level};
        });
        return pixels;
    };
    using enum Image::OddSide;
    // Each result pixel covers an equal share of the source and takes its weighted mean. Rounding
    // 3 up to 2 gives shares of 1.5 pixels: (0 + 90 / 2) / 1.5 = 30 and (90 / 2 + 255) / 1.5 =
    // 200. Means round to nearest, so 66.5 becomes 67.
    const struct {
        Image image;
        Image::OddSide odd;
        Image half;
    } cases[] = {
        {{2, 2, {{0, 0, 0, 0}, {255, 255, 255, 255}, {10, 20, 30, 40}, {1, 2, 3, 4}}},
         RoundedUp,
         {1, 1, {{67, 69, 72, 75}}}},
        {{1, 1, grey({9})}, RoundedUp, {1, 1, grey({9})}},
        // Thirds of the middle pixel go to each side.
        {{3, 1, grey({0, 90, 255})}, RoundedUp, {2, 1, grey({30, 200})}},
        // A bright middle stays in the middle: a place on the picture keeps its fraction of the size.
        {{5, 1, grey({0, 0, 255, 0, 0})}, RoundedUp, {3, 1, grey({0, 153, 0})}},
        {{3, 5, grey(std::vector<std::uint8_t>(15, 77))}, RoundedUp, {2, 3, grey(std::vector<std::uint8_t>(6, 77))}},
        // As mipmaps halve: the middle pixel is shared between the two halves.
        {{5, 1, grey({0, 0, 255, 0, 0})}, RoundedDown, {2, 1, grey({51, 51})}},
        {{3, 1, grey({0, 90, 255})}, RoundedDown, {1, 1, grey({115})}},
        {{1, 3, grey({30, 60, 90})}, RoundedDown, {1, 1, grey({60})}},
        {{1, 1, grey({9})}, RoundedDown, {1, 1, grey({9})}},
    };
    for (const auto& c : cases) {
        const Image half = c.image.Halved(c.odd);
        EXPECT_EQ(half.width, c.half.width);
        EXPECT_EQ(half.height, c.half.height);
        EXPECT_EQ(half.pixels, c.half.pixels) << c.image.width << " x " << c.image.height;
    }
}
