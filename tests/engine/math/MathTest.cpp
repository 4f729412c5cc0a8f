/*
 * Checks the edge cases of the math types: saturation, wrapping angles, a flattened matrix,
 * sampled easings and the bounds of random ranges.
 */
#include "engine/math/Curve.h"
#include "engine/math/Matrix.h"
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>

using namespace engine;

TEST(Scalar, ConversionsSaturateAndRoundHalvesToEven) {
    EXPECT_EQ(TruncateToInt(1e30), INT_MAX);
    EXPECT_EQ(FloorToInt(-INFINITY), INT_MIN);
    EXPECT_EQ(CeilToInt(NAN), 0);
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(Sign(-0.0f), 1);
    // Adding 360 to so small a negative number rounds to 360 itself, which lies outside the range,
    // so 0 is expected.
    EXPECT_EQ(Repeat(-1e-9f, 360), 0);
    EXPECT_EQ(DeltaAngle(350, 10), 20);
}

TEST(Quaternion, EulerAnglesReadBackFrom0To360) {
    // Angles wrap into the range: -90 reads as 270 and 720 as 0. At 90 about x, the other two axes
    // coincide, and the turn is read back as y.
    const struct {
        Vector3 given, read;
    } cases[] = {
        {{0, 0, -90}, {0, 0, 270}}, {{0, 0, 720}, {}}, {{20, -30, 40}, {20, 330, 40}}, {{90, 25, 0}, {90, 25, 0}}};
    for (const auto& c : cases)
        EXPECT_LT((Quaternion::Euler(c.given).EulerAngles() - c.read).Length(), 0.01f) << c.given.z;
}

TEST(Matrix, InvertsInThePlaneWhenOnlyDepthIsFlattened) {
    // A depth scale of 0 leaves the full matrix without an inverse. In the plane, (1, 1) scales to
    // (2, -3), turns to (3, 2) and moves to (13, 22).
    const Matrix matrix = Matrix::Compose({10, 20, 0}, Quaternion::AboutZ(90), {2, -3, 0});
    EXPECT_LT((matrix.TransformPoint({1, 1, 0}) - Vector3(13, 22, 0)).Length(), 1e-5f);
    EXPECT_LT((matrix.Inverse().TransformPoint({13, 22, 0}) - Vector3(1, 1, 0)).Length(), 1e-5f);
}

TEST(Curve, FollowsEachEasingAndEndsExactly) {
    for (const char* name : {"smooth", "linear", "in", "out", "back", "anticipate", "elastic", "bounce"}) {
        const Easing easing = *EasingByName(name);
        const Curve curve = Curve::FromEasing(easing);
        // The ends must match exactly; between them the curve may stray from the easing by 0.003.
        EXPECT_EQ(curve.Evaluate(-1), 0) << name;
        EXPECT_EQ(curve.Evaluate(1), 1) << name;
        for (float t = 0; t < 1; t += 0.013f)
            EXPECT_NEAR(curve.Evaluate(t), Ease(easing, t), 0.003f) << name << ' ' << t;
    }
}

TEST(Random, WholeNumbersCoverTheirRangeWithoutItsEnd) {
    RandomSource random(3);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(random.RangeInt(-2, 2));
    // The upper bound 2 is left out, but an empty range still gives its start.
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1}));
    EXPECT_EQ(random.RangeInt(5, 5), 5);
}
