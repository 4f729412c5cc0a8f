/*
 * Replaces a running tween midway, then starts one on an inactive object, watching the value its
 * callback receives.
 */
#include "engine/time/ValueTween.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(ValueTween, FollowsItsCurveGivesWayToTheNextAndEndsExactly) {
    TestWorld world;
    const Ref<SceneObject> bar = SceneObject::Create("Bar");
    ValueTween tween;
    float value = 0;
    const auto start = [&](float to, float seconds) {
        tween.Start(*bar->GetTransform(), value, to, seconds, Curve::Linear(0, 0, 1, 0.5f),
                    [&](float now) { value = now; });
    };

    start(100, 1);
    world.RunFor(0.5f);
    // The curve climbs to 0.5, so half the time gives 0.25 of 100.
    EXPECT_NEAR(value, 25, 1);
    start(-3, 0.1f);
    world.RunFor(1);
    // Exactly the target, although the curve ends at 0.5.
    EXPECT_EQ(value, -3);
    EXPECT_FALSE(tween.IsRunning());

    bar->SetActive(false);
    start(7, 1);
    EXPECT_EQ(value, 7);
}
