/*
 * Checks how bounces scale their parts over time, started directly or through the queue.
 */
#include "flight/looks/FlyingCharacterBounceComponent.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

class BounceComponentTest : public testing::Test {
protected:
    float Width(const char* part) const { return bounce->GetTransform()->Find(part)->LocalScale().x; }

    // Must stay declared before the component, whose initializer spawns it from this world.
    TestWorld world;
    const Ref<FlyingCharacterBounceComponent> bounce = world.Spawn<FlyingCharacterBounceComponent>(R"(
FlyingCharacterBounceComponent:
  bounceSettings:
    - {type: AfterKick, transform: A, deltaScaleValue: 2, x: linear, time: 1, affectedBySpeedFactor: true}
    - {type: AfterLegs, transform: B, deltaScaleValue: 2, x: linear, time: 2}
/A: {}
/B: {}
)");
};

TEST_F(BounceComponentTest, RunsKindsSideBySideEachForItsOwnTime) {
    bounce->StartBounce(BounceItemType::AfterKick, 0.5f, false);
    bounce->StartBounce(BounceItemType::AfterLegs, 0.5f, false);
    bounce->CustomUpdate(0.5f);
    // Half of 1 second at half strength gives 1 + 2 * 0.5 * 0.5; B is a quarter through its 2
    // seconds, 1 + 2 * 0.25.
    EXPECT_FLOAT_EQ(Width("A"), 1.5f);
    EXPECT_FLOAT_EQ(Width("B"), 1.5f); // at full strength, whatever the factor

    bounce->CustomUpdate(0.5f);
    // A finished bounce puts the scale back to 1.
    EXPECT_EQ(Width("A"), 1);
    EXPECT_FALSE(bounce->IsItemBounce(BounceItemType::AfterKick));
    EXPECT_FLOAT_EQ(Width("B"), 2);
}

TEST_F(BounceComponentTest, AQueuedBounceCanStopTheOthersAndEmptyTheQueue) {
    bounce->StartBounce(BounceItemType::AfterLegs, 1, false);
    bounce->AddInQueue(BounceItemType::AfterKick, 1, true, 0.5f);
    bounce->AddInQueue(BounceItemType::AfterLegs, 1, false, 0.5f);
    bounce->CustomUpdate(0.25f);
    EXPECT_EQ(Width("A"), 1);

    bounce->CustomUpdate(0.25f);
    // The update that uses up the delay also plays its whole step: 1 + 2 * 0.25. Starting this
    // bounce resets B and discards the queued one, though its delay ends at the same moment.
    EXPECT_FLOAT_EQ(Width("A"), 1.5f);
    EXPECT_EQ(Width("B"), 1);
    EXPECT_FALSE(bounce->IsItemBounce(BounceItemType::AfterLegs));
}
