#include "standins/HostOverlay.h"

#include "engine/host/ImmediateGui.h"
#include "platform/bridge/NxActivity.h"
#include "support/game/Bridge.h"

using namespace engine;
using standins::HostOverlay;

TEST(HostOverlay, ShowsNoticesAndToastsInTurnWithoutTakingTheInput) {
    TestWorld world;
    NxActivity::ShowToast("First");
    NxActivity::ShowToast("First");
    world.devices.platform.AddNotice("Not saved");
    world.Tick();
    EXPECT_EQ(HostOverlay::Instance().VisibleToast(), "First");
    EXPECT_FALSE(ImmediateGui::HoldsInput());
    world.RunFor(2.5f);
    EXPECT_EQ(HostOverlay::Instance().VisibleToast(), "Not saved");
    world.RunFor(2);
    EXPECT_EQ(HostOverlay::Instance().VisibleToast(), "");
}

TEST(HostOverlay, TheBackKeyClosesOnlyACancelableDialog) {
    TestWorld world;
    NxActivity::ShowPopup("Stays", "", false, {}, true);
    NxActivity::ShowPopup("Goes", "", true, {}, true);
    world.TapKey(Key::Escape);
    world.TapKey(Key::Escape);
    ASSERT_NE(HostOverlay::Instance().VisibleDialog(), nullptr);
    EXPECT_EQ(HostOverlay::Instance().VisibleDialog()->title, "Stays");
    EXPECT_TRUE(ImmediateGui::HoldsInput());
}
