/*
 * Checks which presses the immediate controls claim and which they leave to the game. The panel
 * draws its controls anew in OnImmediateGui and notes in Update whether the input is held, so the
 * tests see what game code would see.
 */
#include "engine/host/ImmediateGui.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Panel : public Component {
public:
    int taps = 0;
    bool isChecked = false;
    bool hasDialog = false;
    bool wasInputHeldInUpdate = false;

protected:
    void Update() override { wasInputHeldInUpdate = ImmediateGui::HoldsInput(); }
    void OnImmediateGui() override {
        // The modal lasts as long as this block. Tap and Check are drawn after it has ended, yet
        // are still shielded.
        if (hasDialog) {
            const ImmediateGui::Modal modal;
            hasDialog = !ImmediateGui::Button({900, 500, 400, 120}, "Close");
        }
        taps += ImmediateGui::Button({0, 0, 300, 100}, "Tap");
        ImmediateGui::Toggle({0, 200, 300, 100}, "Check", isChecked);
    }
};

class ImmediateGuiTest : public testing::Test {
protected:
    // The members are made first, in their order, so the panel already exists and this tick draws
    // its controls once.
    ImmediateGuiTest() { world.Tick(); }

    TestWorld world;
    Ref<Panel> panel = world.Add<Panel>();
};

TEST_F(ImmediateGuiTest, AControlHoldsTheInputFromItsPressToItsRelease) {
    // A press counts y from the bottom of the screen and a control's rectangle from the top, so
    // 1200 falls within Tap.
    world.Press({150, 1200});
    EXPECT_TRUE(panel->wasInputHeldInUpdate);
    world.Release({150, 1200});
    // The hold still covers the update of the release itself.
    EXPECT_TRUE(panel->wasInputHeldInUpdate);
    EXPECT_EQ(panel->taps, 1);

    world.Press({1000, 600});
    EXPECT_FALSE(panel->wasInputHeldInUpdate);
    // A release over Tap is no tap when the press began elsewhere.
    world.Release({150, 1200});
    EXPECT_FALSE(panel->wasInputHeldInUpdate);
    EXPECT_EQ(panel->taps, 1);

    world.Tap(ImmediateGui::FindControl("Check").value());
    EXPECT_TRUE(panel->isChecked);
}

TEST_F(ImmediateGuiTest, AModalShieldsWhatIsBelowItUntilItCloses) {
    for (int round = 0; round < 2; ++round) {
        panel->hasDialog = true;
        world.Tick();
        world.Tap(ImmediateGui::FindControl("Tap").value());
        EXPECT_EQ(panel->taps, round);
        EXPECT_TRUE(panel->wasInputHeldInUpdate);

        world.Tap(ImmediateGui::FindControl("Close").value());
        EXPECT_FALSE(panel->hasDialog);
        // The frame that took the tap on Close had still opened the modal; one more is drawn
        // without it.
        world.Tick();
        EXPECT_FALSE(ImmediateGui::HoldsInput());
        world.Tap(ImmediateGui::FindControl("Tap").value());
        EXPECT_EQ(panel->taps, round + 1);
    }
}

} // namespace
