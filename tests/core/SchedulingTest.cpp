/*
 * Checks the ways to run code later: the Scheduler singleton, InvokeData, which calls a method by
 * name or an action, and the free-standing Timer. Scheduler tests count the calls on a Counter
 * component while the world's frames advance. Timers have no world and are stepped by hand.
 */
#include "core/scheduling/InvokeData.h"
#include "core/scheduling/Scheduler.h"
#include "core/scheduling/Timer.h"
#include "engine/time/Time.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Counter : Component {
    void Count() { ++count; }

    int count = 0;
};

// Knows one method by name, as a component that content may call.
struct Invokable : Counter, IInvokable {
    // An unknown name gives an empty action instead of an error.
    Action<> MethodNamed(std::string_view name) override {
        return name == "Count" ? Action<>{this, &Invokable::Count} : Action<>{};
    }
};

struct SchedulerTest : testing::Test {
    TestWorld world;
    Ref<Scheduler> scheduler = world.Add<Scheduler>();
    Ref<Counter> counter = world.Add<Counter>();
    // Must follow counter, whose pointer it binds. The tests pass this same action again to pause
    // or cancel a scheduled call.
    Action<> count{counter.Get(), &Counter::Count};
};

} // namespace

TEST(Singleton, IsMadeOnDemandUntilTheLastOneIsDestroyed) {
    TestWorld world;
    EXPECT_FALSE(Scheduler::InstanceIfExist());
    const Ref<Scheduler> first = Scheduler::Instance();
    EXPECT_EQ(first->Owner()->Path(), "AutoSingletons/Scheduler");
    // Destroying a second scheduler must leave the first one in place as the instance.
    Destroy(world.Add<Scheduler>());
    world.Tick();
    EXPECT_EQ(Scheduler::Instance(), first);

    Destroy(first);
    world.Tick();
    // Once the last one is gone, asking no longer makes a new one until the relaunch.
    EXPECT_FALSE(Scheduler::Instance());
    world.Relaunch();
    EXPECT_TRUE(Scheduler::Instance());
}

TEST_F(SchedulerTest, ACallMadeByACallWaitsForTheNextFrame) {
    const auto scheduleCount = [&] { scheduler->CallMethodWithDelay(counter, count, 0); };
    scheduler->CallMethodWithDelay(counter, scheduleCount, 0);
    world.Tick();
    EXPECT_EQ(counter->count, 0);
    world.Tick(3);
    EXPECT_EQ(counter->count, 1);
}

TEST_F(SchedulerTest, KeepsOneRepeatingCallThatCanBePausedCancelledAndMadeAgain) {
    scheduler->ScheduleMethod(counter, count, 100);
    // Scheduling the same call again replaces its interval of 100. At 0.24 it is due at 0.24,
    // 0.48, 0.72 and 0.96, so four times in a second.
    scheduler->ScheduleMethod(counter, count, 0.24f);
    world.RunFor(1);
    EXPECT_EQ(counter->count, 4);
    scheduler->PauseMethod(counter, count);
    world.RunFor(1);
    EXPECT_EQ(counter->count, 4);

    scheduler->UnscheduleMethod(counter, count);
    // Cancelling also clears the pause. Without an interval the call runs on every tick, which
    // brings 4 to 7.
    scheduler->ScheduleMethod(counter, count);
    world.Tick(3);
    EXPECT_EQ(counter->count, 7);
}

TEST_F(SchedulerTest, OnlyUnscaledCallsRunWhileTimeStands) {
    Time::SetTimeScale(0);
    const auto scaled = scheduler->CallMethodWithDelay(counter, count, 0.5f);
    scheduler->CallMethodWithDelay(counter, count, 0.5f, true);
    world.RunFor(1);
    EXPECT_EQ(counter->count, 1);
    // The scaled call has not lost any of its delay, as no scaled time has passed.
    EXPECT_EQ(scaled->GetRemainingTime(), 0.5f);
}

TEST_F(SchedulerTest, DropsACallThatThrewAndThoseOfADestroyedTarget) {
    world.ExpectError("boom");
    const auto explode = [] { throw std::runtime_error("boom"); };
    scheduler->CallMethodWithDelay(scheduler, explode, 0);
    // A weak pointer watches the task without keeping it alive, so its expiry shows that the
    // scheduler let go long before the 100 seconds were up.
    const std::weak_ptr<SchedulerTask> orphan = scheduler->CallMethodWithDelay(counter, count, 100);
    Destroy(counter);
    world.Tick(3);
    EXPECT_EQ(world.log.Count("boom"), 1);
    EXPECT_TRUE(orphan.expired());
}

TEST_F(SchedulerTest, AnInvocationCallsItsNamedMethodAfterItsDelayOrItsActionAtOnce) {
    const Ref<Invokable> named = world.Add<Invokable>();
    InvokeData byName{.script = named, .method = "Count", .action = count};
    EXPECT_TRUE(byName.Call(0.5f));
    world.RunFor(0.4f);
    EXPECT_EQ(named->count, 0);
    world.RunFor(0.2f);
    EXPECT_EQ(named->count, 1);
    EXPECT_EQ(counter->count, 0); // the named method is called in place of the action, never beside it

    InvokeData byCode{.script = named, .action = count};
    EXPECT_TRUE(byCode.Call(0.5f));
    EXPECT_EQ(counter->count, 1); // at once: the delay is the named method's

    InvokeData trigger{.method = "Count", .isTrigger = true}; // a name, but no one to call it on
    EXPECT_FALSE(trigger.Call());
    // A trigger clears its method name when called, even if there was nothing to call.
    EXPECT_TRUE(trigger.method.empty());
    byCode.Reset();
    EXPECT_FALSE(byCode.Call());
    EXPECT_EQ(counter->count, 1);
}

TEST(Timer, EndsOnTheStepAfterItsTimeHasPassed) {
    std::string trace;
    Timer timer(1, true);
    timer.AddEvent("half", 0.5f, [&](Timer&) { trace += 'h'; });
    timer.OnFinished.Add([&](Timer&) { trace += 'F'; });
    timer.Start([&](Timer&) { trace += 'c'; });
    for (int step = 0; step < 8; ++step) {
        timer.Update(0.5f);
        trace += '.';
    }
    // The time reaches 1 on the second step, exceeds it on the third, and the timer ends on the
    // fourth. The callback given to Start runs for the first end alone, while OnFinished also
    // hears the second.
    EXPECT_EQ(trace, "h...Fc.h...F.");
}

TEST(Timer, CatchesUpOnEveryLoopOfALongStep) {
    int events = 0;
    Timer timer(1);
    timer.AddEvent("half", 0.5f, [&](Timer&) { ++events; });
    timer.Start();
    timer.LoopUpdate(3.25f);
    // The step covers three whole loops, each passing the half; the remaining 0.25 does not reach
    // it a fourth time.
    EXPECT_EQ(events, 3);
    EXPECT_EQ(timer.LoopCount(), 3);
    EXPECT_EQ(timer.LoopCurrentT(), 0.25f);
}
