#include "engine/render/Texture.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Image, SurvivesPngExactly) {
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
    EXPECT_FALSE(Image::DecodePng(png.substr(0, png.size() - 20)));
    EXPECT_FALSE(Image::DecodePng(Image{9000, 1, std::vector<Color32>(9000)}.EncodePng()));
}
