/*
 * Checks the solver that finds the kick for a target, first by angles worked out by hand and then
 * by targets that no allowed arc reaches.
 */
#include "flight/aiming/KickController.h"

#include <gtest/gtest.h>

using namespace engine;

// With force and gravity at 1000 the reach is 1000 sin 2a. A target 500 away allows 165 or the
// steeper 105, and the flatter one must win.
TEST(IdealKick, IsTheFlattestArcThroughTheTarget) {
    const struct {
        Vector2 target;
        float degrees;
    } cases[] = {
        {{-1000, 0}, 135},  // only just in reach
        {{-500, 0}, 165},   // sin 2a = 1/2
        {{-400, 240}, 135}, // still rising
    };
    for (const auto& c : cases) {
        // Start and target are shifted by 50 alike, so the answer must depend on their difference.
        const auto ideal = KickController::StartHelpTrajectory({50, 0}, c.target + Vector2(50, 0), 0, 1000, 1000);
        ASSERT_TRUE(ideal.isAllowedSpeed) << c.target.x;
        EXPECT_NEAR(ideal.angles.at(0) * RADIANS_TO_DEGREES, c.degrees, 0.05f) << c.target.x;
        EXPECT_EQ(ideal.speedFactor, 1) << c.target.x;
    }
}

TEST(IdealKick, DoesNotExistForEveryTarget) {
    const struct {
        const char* why;
        Vector2 target;
        float force;
    } cases[] = {
        {"too far", {-1001, 0}, 1000},
        {"behind", {300, 0}, 1000},
        {"on the spot", {0, 0}, 1000},
        {"it would come down from 900 or more", {-3990, 0}, 2000},
    };
    // The last target is within the reach of 4000, but its flatter arc peaks at about 929.
    for (const auto& c : cases)
        EXPECT_FALSE(KickController::StartHelpTrajectory({}, c.target, 0, c.force, 1000).isAllowedSpeed) << c.why;
}
