/*
 * Checks the arithmetic of flight without a game: the predicted path and falling speed, the
 * heading that the penguin turns to, and the root finders. The inputs are chosen so that the
 * results can be worked out by hand. The functions are called directly; only the rotation manager
 * carries state from one call to the next.
 */
#include "flight/curves/Polynomials.h"
#include "flight/penguin/FlyingChracterUtility.h"
#include "flight/penguin/PenguinRotationManager.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace FlyingChracterUtility;

// The rise takes 1000 / 2000 = 0.5 s and adds 250 to the 75. Points lie 0.1 s apart, with the
// landing at 1.306 s as the fifteenth; at 1 s he has fallen 125 from the top. The starting z is
// dropped.
TEST(Prediction, RisesUnderOneGravityAndFallsUnderTheOther) {
    float up = 0;
    const auto path = PredictFlyingPositions({100, 75, 9}, {-1000, 1000}, up, -2000, -1000);

    EXPECT_FLOAT_EQ(up, 0.5f);
    ASSERT_EQ(path.size(), 15u); // 325 high, and 0.806 s to fall from there
    EXPECT_EQ(path.front(), Vector3(100, 75, 0));
    EXPECT_NEAR(path[5].y, 325, 0.01f);
    EXPECT_NEAR(path[10].y, 200, 0.01f);
    EXPECT_NEAR(path.back().x, -1206.2f, 0.1f);
    EXPECT_EQ(path.back().y, 0);
}

// The landing solves 312.5 = 1000t + 1000t², so t is 0.25 and x is -100. The point at 0.2 s has
// lost just gravity's 40, not the 200 of the starting speed. A start on the ground yields a single
// point.
TEST(Prediction, CountsADownwardStartOnlyInTheLanding) {
    float up = 1;
    const auto path = PredictFlyingPositions({0, 312.5f, 0}, {-400, -1000}, up, -2000, -2000);

    EXPECT_EQ(up, 0);
    ASSERT_EQ(path.size(), 4u);
    EXPECT_NEAR(path[2].y, 272.5f, 0.01f);
    EXPECT_NEAR(path.back().x, -100, 0.01f);
    EXPECT_EQ(PredictFlyingPositions({7, 0, 0}, {-400, 0}, up, -2000, -2000), std::vector({Vector3(7, 0, 0)}));
}

// The time comes from the distance: 1500 at 1000 a second is 1.5 s, of which 0.5 went up, leaving
// 1 s of falling.
TEST(Prediction, GivesTheVelocityOnTheWayDown) {
    EXPECT_EQ(CalculateDownMovingVelocity({}, {-1500, 0, 0}, {-1000, 1000}, 0.5f, -2000), Vector2(-1000, -2000));
    EXPECT_EQ(CalculateDownMovingVelocity({}, {-500, 0, 0}, {-1000, -300}, 0, -2000), Vector2(-1000, -1300));
}

// Too slow a movement, such as 0.1, gives no heading and leaves the neutral 180.
TEST(PenguinRotation, TakesTheHeadingAfterAReset) {
    const struct {
        Vector2 velocity;
        float angle;
        bool isFlipped;
    } cases[] = {{{-1, 0}, 360, false}, {{1, 0}, 0, true}, {{0.1f, 0}, 180, false}, {{}, 180, false}};
    for (const auto& c : cases) {
        PenguinRotationManager rotation;
        rotation.ResetRotationSmooth();
        EXPECT_NEAR(rotation.GetNewRotationVector(c.velocity), c.angle, 0.01f) << c.velocity.x;
        EXPECT_EQ(rotation.IsFlipped(), c.isFlipped) << c.velocity.x;
    }
}

TEST(PenguinRotation, TurnsThroughTheApexWithoutAJump) {
    PenguinRotationManager rotation;
    rotation.ResetRotationSmooth();
    EXPECT_NEAR(rotation.GetNewRotationVector({-100, 100}), 315, 0.01f);
    // 405 rather than 45, so that he turns by 90 degrees and not back through 270.
    EXPECT_NEAR(rotation.GetNewRotationVector({-100, -100}), 405, 0.01f);
    EXPECT_NEAR(rotation.GetNewRotationVector({-100, -100}), 405, 0.01f);
    EXPECT_NEAR(rotation.GetNewRotationVector({-100, 100}), 315, 0.01f);
}

// Coefficients run from the highest power down, and QuadraticFunction takes a quartic. Roots must
// come in ascending order and complex ones be left out: x³ - 2x² + x - 2 is (x - 2)(x² + 1), which
// has just the 2.
TEST(Polynomials, FindTheRealRoots) {
    const auto are = [](const std::vector<double>& roots) {
        return testing::Pointwise(testing::DoubleNear(1e-6), roots);
    };
    EXPECT_THAT(CubicFunction::Solutions(2, -12, 22, -12), are({1, 2, 3}));
    EXPECT_THAT(CubicFunction::Solutions(1, -2, 1, -2), are({2}));
    EXPECT_THAT(QuadraticFunction::Solutions(2, -10, 10, 10, -12), are({-1, 1, 2, 3}));
    EXPECT_THAT(QuadraticFunction::Solutions(1, 0, 0, 0, -16), are({-2, 2}));
    EXPECT_THAT(QuadraticFunction::Solutions(1, 0, 5, 0, 4), are({}));
}
