/*
 * Checks small helpers whose results depend on order: sorted roots, weighted picks, a shuffled run
 * of values and settings with repeated entries. The first two are plain calls, while the others
 * run with a TestWorld in place.
 */
#include "core/random/StackRandomizer.h"
#include "core/random/Weightable.h"
#include "core/utility/CommonUtility.h"
#include "core/vibration/VibrationSettings.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <set>

TEST(CommonUtility, SolvesQuadraticsInOrderOfTheirRoots) {
    // A negative first coefficient must not swap the roots, and a zero one leaves a line: 2x - 4 =
    // 0 gives 2 as both.
    const struct {
        float a, b, c;
        bool isSolved;
        float min, max;
    } cases[] = {{1, -3, 2, true, 1, 2},
                 {-1, 3, -2, true, 1, 2},
                 {0, 2, -4, true, 2, 2},
                 {1, 0, 1, false, -1, -1},
                 {0, 0, 1, false, -1, -1}};
    for (const auto& c : cases) {
        // Starting from 0 shows that an unsolved equation does write -1 into both.
        float min = 0, max = 0;
        EXPECT_EQ(CommonUtility::SolveQuadraticEquation(c.a, c.b, c.c, min, max), c.isSolved);
        EXPECT_EQ(std::pair(min, max), std::pair(c.min, c.max)) << c.a << ' ' << c.b << ' ' << c.c;
    }
}

TEST(Weightable, TakesTheFirstItemThatReachesTheShare) {
    // The weights add up to 4, so the first item covers shares up to 1/4. At 0.26 the sum is still
    // 1 after the weightless item, which is therefore passed over.
    const std::vector<RandomWeightable> items{{1}, {0}, {3}};
    EXPECT_EQ(Weightable<RandomWeightable>::At(items, 0.25f), &items[0]);
    EXPECT_EQ(Weightable<RandomWeightable>::At(items, 0.26f), &items[2]);
    EXPECT_EQ(Weightable<RandomWeightable>::At(items, 1), &items[2]);
    EXPECT_EQ(Weightable<RandomWeightable>::At({}, 0), nullptr);
}

TEST(StackRandomizer, RunsThroughAllValuesBeforeRepeatingOne) {
    TestWorld world;
    StackRandomizer picker(10, 3, 5);
    // A set drops duplicates, so a value repeated within a round would leave fewer than three.
    for (int round = 0; round < 3; ++round)
        EXPECT_EQ((std::set{picker.GetRandomIndex(), picker.GetRandomIndex(), picker.GetRandomIndex()}),
                  (std::set{10, 11, 12}));
}

TEST(VibrationSettings, TakesTheFirstEntryOfAPartButTheLastOfAMoment) {
    TestWorld world;
    const auto settings = world.Define<VibrationSettings>("Doubled", R"(
class: VibrationSettings
vibrationSettingsInfo: [[Ground, Peek], [Ground, Pop]]
vibrationCustomTypesInfo: [[WeakHit, Peek], [WeakHit, Pop]])");
    EXPECT_EQ(settings->GetVibrationInfoByType(ObjectType::Ground).startCollisonVibrationType, VibrationType::Peek);
    EXPECT_EQ(settings->GetVibrationTypeByCustomType(VibrationCustomTypes::WeakHit), VibrationType::Pop);
    // A moment without an entry gives None.
    EXPECT_EQ(settings->GetVibrationTypeByCustomType(VibrationCustomTypes::StrongHit), VibrationType::None);
}
