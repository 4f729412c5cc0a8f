/*
 * Checks decorations that move by themselves, by running the world for chosen times and looking at
 * the result: the alpha of a glow, the number of bounces noted in the diary, the borders of
 * drifting clouds and the page of a streamed atlas. The times are cumulative within a test, as the
 * world is never reset between two looks.
 */
#include "InterfaceFixture.h"
#include "core/tweens/TransformTweens.h"
#include "ui/controls/GUIBackground.h"
#include "ui/controls/GUIBounceControl.h"
#include "ui/controls/GUIGlowButton.h"
#include "ui/layout/GUILayoutCell.h"
#include "ui/sprites/spxSprite.h"

using namespace engine;

using Decoration = InterfaceFixture;

TEST_F(Decoration, AGlowFollowsItsClipAndRepeatsUntilItIsStopped) {
    world.Define("rigs/glint", R"(
        class: Rig
        art: [hint]
        clips: {Flash: {length: 0.4, events: {0.1: [Glow, 50], 0.2: [Other, 100], 0.35: [Glow, 0]}}})");
    const auto glow = Spawn<GUIGlowButton>(R"(
        Skeleton: {rig: rigs/glint}
        GUIGlowButton: {glowAnimation: ., glowAnimationName: Flash, glowEventName: Glow, glowSprite: Light,
                        minLoopDelay: 0.6, maxLoopDelay: 0.6}
        /Light: {spxSprite: ui/glow})");
    // The looks fall at 0.25, 0.95, 1.25, 1.95 and 2.25 seconds. A clip of 0.4 and a fixed delay
    // of 0.6 repeat every second, so the first and third come between the events Glow 50 and Glow
    // 0, where 50 means an alpha of 0.5. The last would be there too, had Stop not come before it.
    // Other, at 0.2, must change nothing.
    const auto alphaAfter = [&](float seconds) {
        world.RunFor(seconds);
        return glow->GetComponentInChildren<spxSprite>()->GetColor().a;
    };
    EXPECT_EQ(alphaAfter(0.25f), 0.5f);
    EXPECT_EQ(alphaAfter(0.7f), 0);
    EXPECT_EQ(alphaAfter(0.3f), 0.5f);
    EXPECT_EQ(alphaAfter(0.7f), 0);
    glow->Stop();
    EXPECT_EQ(alphaAfter(0.3f), 0);
}

class Bouncing : public InterfaceFixture {
protected:
    // The control is a member with an initialiser, so it is already spawned when this body runs.
    // Each bounce that passes the callback adds one entry, which makes the diary a counter.
    Bouncing() { control->BounceTween()->AddTimedCallback("middle", 0.51f, Note("bounce")); }

    std::size_t BouncesWithin(float seconds) {
        world.RunFor(seconds);
        return TakeDiary().size();
    }

    Ref<GUIBounceControl> control = Spawn<GUIBounceControl>(R"(
        GUIBounceControl:
          {loopBounce: true, duration: 0.4, middleDelay: 0.6, bounceSessionTime: 2, bounceSessionDelay: 5})");
};

TEST_F(Bouncing, RestsAfterEachRunOfBouncesAndPlaysTheLastOneOut) {
    control->Show();
    // A bounce of 0.4 and a delay of 0.6 take a second, which gives three bounces here. The next
    // 5.2 seconds must show none, because of the rest between runs.
    EXPECT_EQ(BouncesWithin(3), 3u);
    EXPECT_EQ(BouncesWithin(5.2f), 0u);
    // Without an argument, Stop still lets one bounce through; Stop(true) in the next test lets
    // none.
    control->Stop();
    EXPECT_EQ(BouncesWithin(5), 1u);
}

TEST_F(Bouncing, BeginsOnceItsObjectIsOn) {
    control->Owner()->SetActive(false);
    control->Play();
    control->Owner()->SetActive(true);
    EXPECT_EQ(BouncesWithin(1.8f), 2u);
    control->Stop(true);
    EXPECT_EQ(BouncesWithin(2), 0u);
}

TEST_F(Decoration, CloudsKeepTheirCellCoveredAsTheyDriftEitherWay) {
    const auto cell = Spawn<GUILayoutCell>("GUILayoutCell: {}");
    cell->Reposition(GUILayouterType::Horizontal, {-1104, -621, 2208, 1242});
    const auto clouds = Spawn<GUIBackground>("{extends: templates/home/Clouds, GUIBackground: {additiveSpeed: 50}}");
    clouds->InitLayer(cell, true);
    clouds->CheckBackgroundWidth(1);
    // The cell reaches from -1104 to 1104. The clouds drift 300 steps one way and 600 back, so
    // they pass their start and go as far beyond it. The limit on children catches pieces that
    // pile up instead of being reused.
    for (int step = 0; step < 900; ++step) {
        clouds->UpdateLayer({step < 300 ? 1.0f : -1.0f, 0});
        clouds->CheckBackgroundWidth(0.05f);
        world.Tick();
        ASSERT_LT(clouds->LayerLeftBorder(), -1104) << step;
        ASSERT_GT(clouds->LayerRightBorder(), 1104) << step;
        ASSERT_LE(clouds->GetTransform()->Children().size(), 4u) << step;
    }
}

TEST_F(Decoration, AStreamedAtlasTakesItsPageFromALooseFile) {
    world.Define("art/streamed", R"(
        class: spxStreamedSpriteCollectionData
        streamingTextures: Textures/Loader/loader_2208x1242.png
        textureLoadAsync: true
        sprites: [{name: whole, area: [0, 0, 100, 50], uv: [0, 0, 1, 1]}])");
    // The texture is taken before the ticks that let the asynchronous load finish, so the same
    // object has to receive the loose file's size.
    const Ref<Texture> page = Spawn<spxSprite>("spxSprite: streamed/whole")->CurrentMaterial()->texture;
    world.Tick(2);
    EXPECT_EQ(page->Width(), 2208);
}
