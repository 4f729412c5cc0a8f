/*
 * Checks how space is shared out: cells along a layouter, the frame of a screen, the filled part
 * of a progress bar, and layouts bound to an orientation. Most expected numbers can be worked out
 * from the sizes in the templates; the layouters do their work in a tick or in an explicit
 * UpdateLayout.
 */
#include "InterfaceFixture.h"
#include "engine/host/Orientation.h"
#include "ui/layout/GUILayoutCell.h"
#include "ui/layout/GUILayouter.h"
#include "ui/sizing/GUIOrientationManager.h"
#include "ui/sprites/spxProgressBar.h"
#include "ui/sprites/spxSlicedSprite.h"

using namespace engine;
using testing::ElementsAre;

class Layout : public InterfaceFixture {
protected:
    std::vector<float> Centres(const std::string& yaml) {
        const Ref<SceneObject> layouter = Spawn(yaml);
        // The cells are placed during this tick. The result follows the order of the children.
        world.Tick();
        std::vector<float> centres;
        for (const Ref<Transform>& cell : layouter->GetTransform()->Children())
            centres.push_back(cell->LocalPosition().x);
        return centres;
    }
};

TEST_F(Layout, SharesASpanFromEitherEnd) {
    const std::string cells = R"(
        /A: {GUILayoutCell: [FixedSize, 50]}, /B: {GUILayoutCell: [RelativeFixedSize, 0.2]},
        /C: {GUILayoutCell: [Flexible, 1]}, /D: {GUILayoutCell: [Flexible, 3]}})";
    // The fixed size of 50 takes up 100 of the span and the relative one 0.2 * 1000 = 200. The
    // weights 1 and 3 share the remaining 700 as 175 and 525, so C runs from 300 to 475 with its
    // centre at 387.5. Inversed centres are 1000 minus these, and centred ones are these minus
    // 500.
    EXPECT_THAT(Centres("{GUILayouter: {size: 1000}," + cells), ElementsAre(50, 200, 387.5, 737.5));
    EXPECT_THAT(Centres("{GUILayouter: {size: 1000, isInversed: true}," + cells), ElementsAre(950, 800, 612.5, 262.5));
    EXPECT_THAT(Centres("{GUILayouter: {size: 1000, isCentered: true}," + cells),
                ElementsAre(-450, -300, -112.5, 237.5));
}

TEST_F(Layout, AdvancesByWholePixelsAndGivesNoWeightNoRoom) {
    // This must be announced before the layout runs, since an unexpected error fails the test.
    world.ExpectError("Weights for flexible cells is 0!");
    // A cell of 16.75 is 33.5 wide, but the next one starts at 33, so its centre is 33 + 16.75 =
    // 49.75. The flexible cell starts at 66 and, without weight, has no width, so its centre is
    // there too.
    EXPECT_THAT(Centres(R"(
        GUILayouter: {size: 100}
        /A: {GUILayoutCell: [FixedSize, 16.75]}
        /B: {GUILayoutCell: [FixedSize, 16.75]}
        /C: {GUILayoutCell: [Flexible, 0]})"),
                ElementsAre(16.75, 49.75, 66));
}

TEST_F(Layout, FitsAHandlerThatWasAddedLater) {
    const auto layouter = Spawn<GUILayouter>(R"(
        GUILayouter: {size: [300, 80]}
        /Cell: {GUILayoutCell: [Flexible, 1, First], /First: {spxSlicedSprite: ui/card}})");
    world.Tick();
    const auto late = Spawn<spxSlicedSprite>("spxSlicedSprite: ui/card");
    // The late sprite is not a child of the cell. Being on the cell's list is what makes the next
    // UpdateLayout give it the full 300 by 80.
    layouter->GetComponentInChildren<GUILayoutCell>()->LayoutHandlerObjects().push_back(late->Owner());
    layouter->UpdateLayout();
    EXPECT_EQ(late->Dimensions(), Vector2(300, 80));
}

TEST(ScreenFrame, ReachesTheCornerOfEveryShapeOfScreen) {
    // The corner is half the frame. A taller screen keeps the half width of 1104 and gains height,
    // from 621 to 828; a flatter one becomes wider and lower. Each shape needs a world of its own,
    // as the height is a setting.
    for (const auto& [height, corner] :
         {std::pair(1242, Vector2(1104, 621)), {1656, {1104, 828}}, {1019, {1214, 560}}}) {
        WorldSettings settings;
        settings.screenHeight = height;
        TestWorld world(settings);
        const Ref<SceneObject> screen = world.Spawn("extends: templates/ui/kit/Screen");
        EXPECT_EQ(screen->GetTransform()->Find("Top/Right")->Position().XY(), corner) << height;
    }
}

TEST_F(Layout, AFillCoversItsShareOnItsSide) {
    using enum spxProgressBar::FillDirection;
    // The covered box, in shares of the picture.
    const struct {
        spxProgressBar::FillDirection direction;
        bool invert;
        float fill;
        Vector2 min, max;
    } cases[] = {
        {Horizontal, false, 0.25f, {0, 0}, {0.25f, 1}},           {Vertical, true, 0.25f, {0, 0.75f}, {1, 1}},
        {Radial90, false, 1 / 3.0f, {0, 0}, {1, 0.577f}},         {Radial180, true, 0.5f, {0, 0}, {0.5f, 1}},
        {Radial360, false, 1 / 12.0f, {0.211f, 0.5f}, {0.5f, 1}}, {Radial360, true, 0.5f, {0.5f, 0}, {1, 1}},
    };
    const auto bar = Spawn<spxProgressBar>("spxProgressBar: ui/circle");
    // A third of 90 degrees is 30, and tan 30 = 0.577 is the height reached at the far side. A
    // twelfth of a full turn is also 30 degrees, here from the top centre: 0.5 - 0.5 * 0.577 =
    // 0.211.
    for (const auto& c : cases) {
        bar->SetFillDirection(c.direction);
        bar->SetInvert(c.invert);
        bar->SetFillAmount(c.fill);
        const Bounds covered = bar->MeshBounds();
        const Bounds whole = bar->GetBounds();
        // Both axes are divided by the width, which gives shares only because the picture is
        // square. The tolerance absorbs the rounded tangents.
        EXPECT_LT(((covered.Min() - whole.Min()).XY() / whole.size.x - c.min).Length(), 0.002f)
            << EnumName(c.direction);
        EXPECT_LT(((covered.Max() - whole.Min()).XY() / whole.size.x - c.max).Length(), 0.002f)
            << EnumName(c.direction);
    }
}

TEST_F(Layout, FollowsOnlyTheTurnsOfTheDeviceThatAreAllowed) {
    using enum Orientation;
    const Ref<GUILayouter> upright = Spawn<GUILayouter>("GUILayouter: {rotationType: Portrait}");
    GUIOrientationManager::OnDeviceOrientationChanged.Add(
        [this](auto rotation) { diary.push_back(EnumName(rotation)); });
    const auto turn = [&](Orientation orientation) {
        AutoRotation::ReportDeviceOrientation(orientation);
        world.Tick();
    };
    turn(Portrait);
    AutoRotation::Allow({LandscapeLeft, LandscapeRight});
    for (const Orientation orientation : {Portrait, FaceUp, LandscapeLeft, LandscapeLeft, LandscapeRight})
        turn(orientation);
    // Five turns leave two entries: Portrait and FaceUp are not allowed, and the second
    // LandscapeLeft changes nothing. Left and right are distinct turns reported under the same
    // name.
    EXPECT_THAT(TakeDiary(), ElementsAre("Landscape", "Landscape"));
    EXPECT_FALSE(upright->Owner()->IsActiveSelf());

    AutoRotation::Allow({Portrait});
    turn(Portrait);
    EXPECT_TRUE(upright->Owner()->IsActiveSelf());
    // The screen has turned with the device, so its width and height have changed places.
    EXPECT_EQ(upright->OccupiedPixels().value().Size(), Vector2(1242, 2208));
}
