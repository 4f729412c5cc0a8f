/*
 * Checks that a short text reference finds its sprite in an atlas, and that sprites share
 * materials by page and blend.
 */
#include "engine/sprites/SpriteAtlas.h"

#include "engine/data/DataNode.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr const char* ATLAS = "{class: SpriteAtlas, sprites: [{name: a}, {name: b}, {name: c, page: 1}]}";

} // namespace

TEST(SpriteRef, NamesASpriteOfAnAtlas) {
    TestWorld world;
    world.Define("art/test/icons", ATLAS);
    SpriteRef sprite;
    // The last part names the sprite; the rest, under art/, names the atlas.
    ASSERT_TRUE(SpriteRef::ReadShortForm(DataNode::Scalar("test/icons/b"), sprite));
    EXPECT_EQ(sprite.Definition()->name, "b");

    for (const char* wrong : {"test/icons/d", "test/b", "b", ""})
        EXPECT_THROW(SpriteRef::ReadShortForm(DataNode::Scalar(wrong), sprite), ContentError) << wrong;

    // A node without a value is accepted and leaves the reference without a definition.
    ASSERT_TRUE(SpriteRef::ReadShortForm(DataNode(), sprite));
    EXPECT_EQ(sprite.Definition(), nullptr);
}

TEST(SpriteAtlas, SharesOneMaterialForEachPageAndBlend) {
    TestWorld world;
    const auto atlas = world.Define<SpriteAtlas>("art/test", ATLAS);
    const auto& sprites = atlas->Sprites();
    // The first two sprites share a page and so a material; the third lies on page 1.
    EXPECT_EQ(atlas->MaterialOf(sprites[0]), atlas->MaterialOf(sprites[1]));
    EXPECT_NE(atlas->MaterialOf(sprites[0]), atlas->MaterialOf(sprites[2]));
    EXPECT_EQ(atlas->MaterialOf(sprites[0], Blend::Additive)->blend, Blend::Additive);
}
