/*
 * Pins down the order in which the scene calls component hooks, and how references, events,
 * routines and posted callbacks behave when their owner is disabled, deactivated or destroyed.
 * Probe components append their hooks to one global trace, and a test compares the text after each
 * step. Reactions attached to a probe run inside its hooks, which lets a test change the scene in
 * the middle of a pass. Since the trace is shared, what is taken or cleared at one step is gone
 * for the next.
 */
#include "engine/scene/Scene.h"
#include "engine/base/WorldLocal.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

#include <functional>

using namespace engine;

namespace {

std::string trace;

// Empties the trace as it returns it, so each comparison sees just what happened since the last
// one.
std::string TakeTrace() {
    return std::exchange(trace, {});
}

// Writes each hook it gets into the trace, and does what the test asks of it there.
class Probe : public Component {
public:
    using Component::Listen;
    using Component::RequestCommit;

    // The entry is written before the reaction runs, so whatever the reaction causes stands after
    // it in the trace. Reactions are keyed by the hook's name, or by the number as text for Hear.
    void Note(std::string_view what) {
        trace.append(Name()).append(".").append(what).append(" ");
        if (const auto reaction = reactions.find(what); reaction != reactions.end())
            reaction->second();
    }
    void Hear(int value) { Note(std::to_string(value)); }

    std::map<std::string, std::function<void()>, std::less<>> reactions;
    // Lower values update earlier; it is read through UpdateOrder.
    int order = 0;

protected:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void Commit() override { Note("commit"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    int UpdateOrder() const override { return order; }
};

// On an inactive object, so that reactions can be set before it wakes.
Ref<Probe> Sleeping(std::string name, Ref<Component> parent = {}) {
    // With a parent, the new object is itself active and sleeps only because the parent does, so
    // waking the parent wakes it too. The active state is set before the probe is added, or Awake
    // would run too early for reactions.
    const Ref<SceneObject> object = SceneObject::Create(std::move(name), parent ? parent->GetTransform() : nullptr);
    object->SetActive(static_cast<bool>(parent));
    return object->AddComponent<Probe>();
}

// Awake and OnEnable have run by the time this returns, but Start waits for the next tick. It
// clears the whole trace, including what other probes wrote.
Ref<Probe> Running(std::string name) {
    const Ref<Probe> probe = SceneObject::Create(std::move(name))->AddComponent<Probe>();
    trace.clear();
    return probe;
}

class SceneTest : public testing::Test {
protected:
    SceneTest() { trace.clear(); }

    TestWorld world;
};

// The whole tree gets Awake before the first OnEnable. A component that is disabled, or disables
// itself in Awake as shy does, still wakes but gets no enable, start or update.
TEST_F(SceneTest, WakesATreeTogetherAndStartsItOnce) {
    const Ref<Probe> a = Sleeping("a");
    Sleeping("b", a);
    const Ref<Probe> off = Sleeping("off", a);
    const Ref<Probe> shy = Sleeping("shy", a);
    off->SetEnabled(false);
    shy->reactions["awake"] = [=] { shy->SetEnabled(false); };
    world.Tick();
    EXPECT_EQ(TakeTrace(), "");

    a->Owner()->SetActive(true);
    EXPECT_EQ(TakeTrace(), "a.awake b.awake off.awake shy.awake a.enable b.enable ");
    world.Tick();
    EXPECT_EQ(TakeTrace(), "a.start b.start a.update b.update ");

    // Switching the object off and on repeats only the disable and enable hooks; Awake and Start
    // are not run a second time.
    a->Owner()->SetActive(false);
    a->Owner()->SetActive(true);
    world.Tick();
    EXPECT_EQ(TakeTrace(), "a.disable b.disable a.enable b.enable a.update b.update ");
}

TEST_F(SceneTest, UpdatesByOrderThenByAge) {
    const Ref<Probe> first = Running("first");
    Running("second");
    // Made last but with order -1, it must update first; the other two share order 0 and keep the
    // order of their creation.
    Running("urgent")->order = -1;
    world.Tick();
    trace.clear();
    // Two requests in one frame lead to a single Commit, which runs after the updates and before
    // drawing.
    first->RequestCommit();
    first->RequestCommit();
    world->Tick([] { trace += "draw"; });
    EXPECT_EQ(TakeTrace(), "urgent.update first.update second.update first.commit draw");
}

TEST_F(SceneTest, HooksMayDeactivateReparentAndThrow) {
    const Ref<Probe> a = Sleeping("a");
    Sleeping("skipped", a);
    const Ref<Probe> moved = Sleeping("moved", a);
    // The reaction runs in the middle of the enabling pass. Once a is inactive, skipped must get
    // no enable, while moved, now a root, still gets its own. The exception is reported as an
    // error and neither leaves SetActive nor ends the pass.
    a->reactions["enable"] = [=] {
        moved->GetTransform()->SetParent(nullptr);
        a->Owner()->SetActive(false);
        throw std::runtime_error("tripped");
    };
    world.ExpectError("tripped");
    a->Owner()->SetActive(true);
    EXPECT_EQ(TakeTrace(), "a.awake skipped.awake moved.awake a.enable a.disable moved.enable ");
}

TEST_F(SceneTest, DestroyingDisablesAtOnceAndFreesAtTheEndOfTheFrame) {
    const int objectsBefore = Scene::Current().ObjectCount();
    const Ref<Probe> a = Sleeping("a");
    const Ref<Probe> child = Sleeping("child", a);
    const Ref<Probe> rescued = Sleeping("rescued", a);
    a->Owner()->SetActive(true);
    const Ref<Probe> sameAsA = a;
    trace.clear();

    // Destroying the object disables its whole subtree at once, but OnDestroy waits for the end of
    // the frame. Until then a child can be saved by moving it out from under the dying parent, and
    // it is then enabled again.
    Destroy(a->Owner());
    Destroy(child);
    EXPECT_EQ(TakeTrace(), "a.disable child.disable rescued.disable ");
    EXPECT_TRUE(rescued->IsBeingDestroyed());
    rescued->GetTransform()->SetParent(nullptr);
    world.Tick();
    EXPECT_EQ(TakeTrace(), "rescued.enable rescued.start rescued.update child.destroy a.destroy ");
    // Only the rescued object is left over; the child's object went with its parent although just
    // its component was named.
    EXPECT_EQ(Scene::Current().ObjectCount(), objectsBefore + 1);

    const Ref<Probe> successor = Running("successor"); // takes over the freed slots
    // A dead reference tests false and throws on use, yet keeps its identity: it equals its own
    // copies, but neither another dead reference nor the newcomer in its old slot.
    EXPECT_FALSE(a);
    EXPECT_EQ(a, sameAsA);
    EXPECT_NE(a, child);
    EXPECT_NE(a, successor);
    EXPECT_THROW(a->Name(), std::logic_error);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlaceEvenUnderAMirror) {
    const Ref<Transform> mirror = SceneObject::Create("Mirror")->GetTransform();
    mirror->SetLocalPosition({100, 0, 0});
    mirror->SetLocalScale({-2, 2, 1});
    const Ref<Transform> child = SceneObject::Create("Child")->GetTransform();
    child->SetLocalPosition({120, 10, 0});
    child->SetLocalEulerAngles({0, 0, -30});
    const Vector3 tip = child->TransformPoint({1, 0, 0});

    // The local position is the world offset divided by the parent's scale: (120 - 100) / -2 = -10
    // and 10 / 2 = 5.
    child->SetParent(mirror);
    EXPECT_EQ(child->LocalPosition(), Vector3(-10, 5, 0));
    EXPECT_NEAR(child->EulerAngles().z, 330, 1e-3);
    EXPECT_LT((child->TransformPoint({1, 0, 0}) - tip).Length(), 1e-4);

    // A zero scale cannot be inverted, so no local position reaches (5, 5, 5); the child must land
    // on the parent's own position instead.
    mirror->SetLocalScale({});
    child->SetPosition({5, 5, 5});
    EXPECT_EQ(child->Position(), Vector3(100, 0, 0));
    EXPECT_THROW(mirror->SetParent(child), std::logic_error);
}

TEST_F(SceneTest, SubscriptionsEndWithTheirListener) {
    Event<int> event;
    const Ref<Probe> early = Sleeping("early");
    // When Listen is called decides how long it lasts. Made in Awake, the subscription survives
    // disabling and ends with destruction; made while enabled, as for late, it ends at the next
    // disable and does not return on enabling. Listening twice with the same method delivers once.
    early->reactions["awake"] = [&] { early->Listen(event, &Probe::Hear); };
    early->Owner()->SetActive(true);
    const Ref<Probe> late = Running("late");
    late->Listen(event, &Probe::Hear);
    late->Listen(event, &Probe::Hear);
    event.Raise(1);
    EXPECT_EQ(TakeTrace(), "early.1 late.1 ");

    early->SetEnabled(false);
    late->SetEnabled(false);
    late->SetEnabled(true);
    trace.clear();
    event.Raise(2);
    EXPECT_EQ(TakeTrace(), "early.2 ");

    Destroy(early);
    world.Tick();
    EXPECT_FALSE(event.HasListeners());
}

TEST_F(SceneTest, AnEventMayChangeWhileItIsRaised) {
    Event<int> event;
    const Ref<Probe> a = Running("a"), removed = Running("removed"), added = Running("added");
    // Changes apply at once: the nested Raise(2) already reaches added and skips removed. The
    // outer Raise(1) then goes on without removed, and does not deliver to added, which joined
    // after it began.
    a->reactions["1"] = [&] {
        event.Remove({removed.Get(), &Probe::Hear});
        event.Add({added.Get(), &Probe::Hear});
        event.Raise(2);
    };
    event.Add({a.Get(), &Probe::Hear});
    event.Add({removed.Get(), &Probe::Hear});
    event.Raise(1);
    EXPECT_EQ(TakeTrace(), "a.1 a.2 added.2 ");
}

Routine Pause(Wait wait) {
    co_await wait;
}

// Waits through a nested routine, so the outer one must resume when the inner ends. The -1 is
// written before the first suspension, which shows that StartRoutine runs the body at once. The
// frame reference must outlive the routine.
Routine Mark(Wait wait, std::int64_t& frame) {
    frame = -1;
    co_await Pause(wait);
    frame = Time::FrameCount();
}

TEST_F(SceneTest, RoutinesWaitOnTheirOwnClock) {
    const struct {
        Wait wait;
        int frames;
    } cases[] = {{Wait::NextFrame(), 1},
                 {Wait::EndOfFrame(), 1},
                 {Wait::Seconds(0), 1},
                 {Wait::Seconds(0.1f), 12},
                 {Wait::RealSeconds(0.1f), 6}};
    // At half speed, 0.1 scaled seconds take 12 frames where 0.1 real seconds take 6. A wait of
    // zero seconds still costs one frame.
    Time::SetTimeScale(0.5f);
    for (const auto& c : cases) {
        const std::int64_t start = Time::FrameCount();
        std::int64_t end = 0;
        const RoutineHandle routine = Running("host")->StartRoutine(Mark(c.wait, end));
        EXPECT_EQ(end, -1);
        world.Tick(20);
        EXPECT_EQ(end - start, c.frames) << c.wait.seconds;
        EXPECT_FALSE(routine.IsRunning());
    }
}

// Never ends by itself: it runs until it is stopped, its object is deactivated or Hear throws.
Routine CountFrames(Ref<Probe> probe) {
    for (int frame = 0;; ++frame) {
        probe->Hear(frame);
        co_await Wait::NextFrame();
    }
}

TEST_F(SceneTest, RoutinesOutliveDisablingButNotDeactivation) {
    const Ref<Probe> quits = Running("quits"), stopped = Running("stopped"), throws = Running("throws");
    quits->reactions["2"] = [=] { quits->Owner()->SetActive(false); };
    throws->reactions["1"] = [] { throw std::runtime_error("tripped"); };
    world.ExpectError("tripped");
    for (const Ref<Probe>& probe : {quits, stopped, throws})
        probe->SetEnabled(false);
    trace.clear();

    // Each routine counts 0 as it starts, although its probe is disabled. Stop ends the second
    // before its next step, the exception ends the third at 1, and deactivating the object ends
    // the first at 2, well within the five ticks.
    quits->StartRoutine(CountFrames(quits));
    stopped->StartRoutine(CountFrames(stopped)).Stop();
    throws->StartRoutine(CountFrames(throws));
    world.Tick(5);
    EXPECT_EQ(TakeTrace(), "quits.0 stopped.0 throws.0 quits.1 throws.1 quits.2 ");
}

TEST_F(SceneTest, PostedCallbacksAreDroppedWithTheirOwner) {
    const Ref<Probe> stays = Running("stays"), goes = Running("goes");
    // Disabling an owner does not hold back its callbacks; only the destroyed owner's callback is
    // dropped.
    stays->SetEnabled(false);
    Destroy(goes->Owner());
    world.Tick();
    trace.clear();
    World::Current().Post({goes, [] { trace += "dropped"; }});
    World::Current().Post({stays, [] { trace += "called"; }});
    world.Tick();
    EXPECT_EQ(TakeTrace(), "called");
}

TEST_F(SceneTest, StaticStateEndsWithTheWorld) {
    // Statics outlive the world, so Relaunch itself has to clear the event, reset the counter to 0
    // and leave the reference dead.
    static Event<> event;
    static WorldLocal<int> counter;
    static Ref<Probe> kept;
    event.Add([] {});
    *counter = 7;
    kept = Running("kept");

    world.Relaunch();
    EXPECT_EQ(TakeTrace(), "kept.disable kept.destroy ");
    EXPECT_FALSE(event.HasListeners());
    EXPECT_EQ(*counter, 0);
    EXPECT_FALSE(kept);
}

} // namespace
