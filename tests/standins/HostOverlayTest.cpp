/*
 * Checks how the overlay shares the screen between passing toasts and dialogs that want an answer.
 * Toasts queue behind one another and leave the input alone, while an open dialog holds it. Time
 * is run in steps chosen to fall inside or just after the life of one toast.
 */
#include "standins/HostOverlay.h"

#include "engine/host/ImmediateGui.h"
#include "platform/bridge/NxActivity.h"
#include "support/game/Bridge.h"

using namespace engine;
using standins::HostOverlay;

TEST(HostOverlay, ShowsNoticesAndToastsInTurnWithoutTakingTheInput) {
    TestWorld world;
    NxActivity::ShowToast("First");
    // The repeated text is not queued again: after 2.5 seconds the notice is showing, not a second
    // "First".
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
    // The first press closes "Goes", which lies on top. The second meets "Stays", which cannot be
    // cancelled.
    world.TapKey(Key::Escape);
    world.TapKey(Key::Escape);
    ASSERT_NE(HostOverlay::Instance().VisibleDialog(), nullptr);
    EXPECT_EQ(HostOverlay::Instance().VisibleDialog()->title, "Stays");
    EXPECT_TRUE(ImmediateGui::HoldsInput());
}

// A toast waits while a dialog is open, so that it never covers the dialog's buttons, and is then shown from its start.
TEST(HostOverlay, HoldsToastsUnderAnOpenDialogAndWithdrawsADialogUnanswered) {
    TestWorld world;
    HostOverlay& overlay = HostOverlay::Instance();
    bool isAnswered = false;
    const int below =
        overlay.Show({.title = "Below", .buttons = {{"OK", standins::Palette::GREEN, [&] { isAnswered = true; }}}});
    overlay.Toast("Waits");
    world.RunFor(5);
    EXPECT_EQ(overlay.VisibleToast(), "");

    const int above = overlay.Show({.title = "Above"});
    overlay.Withdraw(above);
    // Withdrawing the same dialog twice must do nothing the second time, in particular not take
    // "Below" with it.
    overlay.Withdraw(above);
    ASSERT_NE(overlay.VisibleDialog(), nullptr);
    EXPECT_EQ(overlay.VisibleDialog()->title, "Below");
    overlay.Withdraw(below);
    EXPECT_EQ(overlay.VisibleDialog(), nullptr);
    EXPECT_FALSE(isAnswered);

    world.RunFor(1.5f);
    const int cutting = overlay.Show({.title = "Cuts the toast short"});
    world.RunFor(5);
    EXPECT_EQ(overlay.VisibleToast(), "");
    overlay.Withdraw(cutting);
    // The toast had already run for 1.5 seconds before it was cut. Had it merely resumed, it would
    // be over by now, at 3 seconds in all.
    world.RunFor(1.5f);
    EXPECT_EQ(overlay.VisibleToast(), "Waits") << "shown again from its start";
    world.RunFor(1);
    EXPECT_EQ(overlay.VisibleToast(), "");
}
