/*
 * Checks how a control combines the tweens and child controls it waits for into one show or hide,
 * when it calls back, and when it switches its object off. The tests share one control whose parts
 * end at different times, and read its callbacks from the diary. A counter and a timer are checked
 * on their own at the end.
 */
#include "ui/controls/GUIControl.h"
#include "InterfaceFixture.h"
#include "engine/assets/ContentCheck.h"
#include "ui/controls/GUIDynamicCounter.h"
#include "ui/controls/GUITimer.h"
#include "ui/text/spxTextMesh.h"

using namespace engine;
using testing::ElementsAre;

class Controls : public InterfaceFixture {
protected:
    // The control's own tween ends at 0.2 + 1 * 0.5 = 0.7 seconds, and the child at 0.5 + 0.4 =
    // 0.9, so the child is the slowest part of a show.
    Ref<GUIControl> control = Spawn<GUIControl>(R"(
        GUIControl:
          tweensData: [{tween: ., showDelay: 0.2, showDurationScale: 0.5}]
          controlsData: [{control: Child, showDelay: 0.5}]
          deactivateOnHideObjects: Extra
        TweenScale: {duration: 1}
        /Child: {GUIControl: {tweensData: .}, TweenPosition: {duration: 0.4}}
        /Extra: {})");
};

TEST_F(Controls, ReportsAShowOnceTheSlowestPartHasStopped) {
    EXPECT_FLOAT_EQ(control->ShowDuration(), 0.9f);
    control->Show(Note("shown"));
    // At 0.85 the scale tween is over but the child is not, so a callback by now would have
    // ignored the child. The second wait goes to 1.1, well past 0.9.
    world.RunFor(0.85f);
    EXPECT_TRUE(control->IsAnimating());
    EXPECT_TRUE(diary.empty());
    world.RunFor(0.25f);
    EXPECT_TRUE(control->IsShown());
    EXPECT_THAT(diary, ElementsAre("shown"));
}

TEST_F(Controls, OnlyAnAnimatedShrinkSwitchesTheObjectOff) {
    // The immediate hide switches off Extra, which is listed in deactivateOnHideObjects, but
    // leaves the control's own object on.
    control->HideImmediately();
    EXPECT_TRUE(control->Owner()->IsActiveSelf());
    EXPECT_FALSE(control->GetTransform()->Find("Extra")->Owner()->IsActiveSelf());

    control->ShowImmediately();
    control->Hide();
    world.RunFor(1.2f);
    EXPECT_FALSE(control->Owner()->IsActiveSelf());
}

TEST_F(Controls, AHideThatCutsAShowShortStillCallsBack) {
    // The waits all end between the start of the scale tween at 0.2 and the start of the child at
    // 0.5. From the second round on, Show also has to wake an object that the round before left
    // switched off.
    for (const float wait : {0.32f, 0.35f, 0.38f}) { // so that either of the two may be the first to notice the end
        control->Show(Note("shown"));
        world.RunFor(wait);
        control->Hide(Note("hidden"));
        world.RunFor(1);
        EXPECT_THAT(TakeDiary(), testing::UnorderedElementsAre("shown", "hidden")) << wait;
        EXPECT_FALSE(control->Owner()->IsActiveSelf());
    }
}

TEST_F(Controls, JumpsUnderAnInactiveParent) {
    root->Owner()->SetActive(false);
    // No tick follows, so the control must reach its end and call back inside Show itself.
    control->Show(Note("shown"));
    EXPECT_TRUE(control->IsShown());
    EXPECT_THAT(diary, ElementsAre("shown"));
}

TEST_F(Controls, ValidationRejectsWaitingForALoop) {
    // A looping tween has no end, so a show that waits for it could never report.
    world.Define("templates/Endless", "{GUIControl: {tweensData: .}, TweenScale: {style: Loop}}");
    ContentCheck check;
    check.CheckResource("templates/Endless");
    EXPECT_THAT(check.Errors(), ElementsAre(testing::HasSubstr("looping tween")));
}

TEST_F(Controls, ACounterRunsUpToItsRoundedValue) {
    const auto counter =
        Spawn<GUIDynamicCounter>("{spxTextMesh: {}, GUIDynamicCounter: {counterLabel: ., isRoundCounter: true}}");
    counter->SetValue(96, false, "+");
    // With isRoundCounter the target 96 becomes 100. The expected texts fit a tenth of the
    // remaining way per tick: 10, then 9 more, then 8.1 and 7.29, shown as 10, 19, 27 and 34.
    for (const char* expected : {"+10", "+19", "+27", "+34"}) {
        world.Tick();
        EXPECT_EQ(counter->CounterLabel()->Text(), expected);
    }
    world.RunFor(3);
    EXPECT_EQ(counter->CounterLabel()->Text(), "+100");
}

TEST(GUITimer, ReportsTheSecondThatHasJustPassed) {
    GUITimer timer(3);
    std::vector<int> reports;
    timer.OnTimerChanged.Add([&](int seconds) { reports.push_back(seconds); });
    // Eight half seconds make four, one more than the timer holds, so the extra steps prove that 0
    // is reported once.
    for (int step = 0; step < 8; ++step)
        timer.UpdateTimer(0.5f);
    EXPECT_THAT(reports, ElementsAre(3, 2, 1, 0));
    EXPECT_FALSE(timer.IsActive());
}
