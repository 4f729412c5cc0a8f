/*
 * Drives tweens through simulated time and compares the value they reach with the expected one.
 * Tweens either play by themselves on awake, are sent to an end with a delay and a callback, or
 * jump there at once. The last two tests check how a tween writes to its target, a tint and a
 * camera view.
 */
#include "core/meshes/ColorQuad.h"
#include "core/tweens/CameraTweens.h"
#include "core/tweens/TransformTweens.h"
#include "core/tweens/TweenColor.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Tweener, ShapesAndWrapsItsFactor) {
    // The scale's x equals the factor here. Halfway, EaseOut without steeper curves gives sin(45°)
    // = 0.7071; with them the missing 0.2929 is squared, giving 1 - 0.0858 = 0.9142, and EaseIn
    // mirrors this with 0.0858. A constant curve replaces the factor and may exceed 1. PingPong at
    // 1.25 is a quarter of the way back, so 0.75.
    const struct {
        std::string fields;
        float seconds;
        float expected;
    } cases[] = {
        {"method: Linear", 0.25f, 0.25f},
        {"method: EaseIn", 0.5f, 0.0858f},
        {"method: EaseOut", 0.5f, 0.9142f},
        {"method: EaseOut, steeperCurves: false", 0.5f, 0.7071f},
        {"method: EaseInOut", 0.25f, 0.0165f},
        {"animationCurve: 1.5", 0.25f, 1.5f},
        {"animationCurve: 1.5, useCurve: false", 0.25f, 0.25f},
        {"scaleDuration: 2", 0.5f, 0.25f},
        {"duration: 0", 0.02f, 1},
        {"style: Once", 1.25f, 1},
        {"style: Loop", 1.25f, 0.25f},
        {"style: PingPong", 1.25f, 0.75f},
        {"style: PingPong", 2.25f, 0.25f},
    };
    TestWorld world;
    for (const auto& c : cases) {
        const auto tween = world.Spawn<TweenScale>("TweenScale: {playsOnAwake: true, " + c.fields + "}");
        world.RunFor(c.seconds);
        EXPECT_NEAR(tween->CurrentScale().x, c.expected, 0.001f) << c.fields;
    }
}

TEST(Tweener, WaitsOutItsDelayInRealTimeAndCallsBackOnce) {
    TestWorld world;
    // With game time standing still, any movement shows that the tween runs on real time.
    Time::SetTimeScale(0);
    const auto tween = world.Spawn<TweenPosition>("TweenPosition: {endPosition: [100, 0], duration: 0.5}");
    std::string trace;
    tween->SetTimedCallback(0.45f, [&](ITweener&) { trace += "half "; });
    // The delay of 1 and the duration of 0.5 put the end at 1.5 seconds; the way back, started
    // inside the callback, is over at 2.0, well within the 2.9 seconds run below.
    tween->SetEndState(1, [&](ITweener& self) {
        trace += self.IsEndStateSet() ? "end " : "running ";
        self.SetBeginState(0, [&](ITweener&) { trace += "begin"; });
    });
    world.RunFor(0.9f);
    EXPECT_EQ(tween->Factor(), 0);
    world.RunFor(2);
    EXPECT_EQ(trace, "half end begin");
    EXPECT_TRUE(tween->IsBeginStateSet());
}

TEST(Tweener, JumpsAndCallsBackAtOnceOnAnInactiveObject) {
    TestWorld world;
    const auto tween = world.Spawn<TweenScale>("{active: false, TweenScale: {endScale: 4}}");
    bool isCalled = false;
    tween->SetEndState(5, [&](ITweener&) { isCalled = true; });
    EXPECT_TRUE(isCalled);
    EXPECT_EQ(tween->CurrentScale().x, 4);
}

TEST(TweenColor, WritesOnlyTheChannelsOfItsMaskAndNeverOvershoots) {
    TestWorld world;
    const auto tween = world.Spawn<TweenColor>(R"(
TweenColor: {useChanelMask: a, endColor: [1, 1, 1, 0.5], animationCurve: 2, target: Red}
/Red: {ColorQuad: {tintColor: "#FF0000", size: 10}})");
    // A factor of 2 would go past the end colour, yet alpha stops at 0.5, and the white of
    // endColor leaves the red alone.
    tween->SetEndStateImmediately();
    EXPECT_EQ(tween->GetComponentInChildren<ColorQuad>()->TintColor(), (Color{1, 0, 0, 0.5f}));
}

TEST(TweenCameraHeight, FitsTheViewIntoABandAcrossTheMiddle) {
    TestWorld world;
    const auto camera = world.Spawn<Camera>("{Camera: {}, TweenCameraHeight: {endHeight: 0.8}}");
    camera->GetComponent<TweenCameraHeight>()->SetEndStateImmediately();
    // A height of 0.8 leaves 0.1 free above and below, so the top of the view lands at 0.9 of 1242
    // pixels.
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 621, 0}).y, 0.9f * 1242, 0.01f);
}
