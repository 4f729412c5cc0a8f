/*
 * Plays fruit levels through a running test game and checks the turning ring, the win, the loss
 * and the restart. Ring and Level look the singletons up on each call. Level building, kicks and
 * waiting all go through the shared LevelManager and the game's player, so a TestGame has to exist
 * before either helper is used. CutFruits is the common path: it starts a match and kicks until
 * the level finishes, and the test then asks whether the level was reached.
 */
#include "level/fruits/FruitLevel.h"
#include "flight/penguin/FlyingCharacter.h"
#include "level/LevelManager.h"
#include "level/fruits/FruitObstacle.h"
#include "level/generator/ObstacleGenerator.h"
#include "progression/stats/StatsManager.h"
#include "support/game/TestGame.h"
#include "ui/popups/GUIPopupManager.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

constexpr int THREE_FRUITS = 3;

FruitLevel& Ring() {
    return *ObstacleGenerator::Instance()->CurrentRotateParent();
}

LevelManager& Level() {
    return *LevelManager::Instance();
}

// The loop ends on a miss as well as on a win, since both finish the level, so callers have to
// check IsLevelReached. Before each kick the penguin must be back within 10 units of x = 0.
void CutFruits(TestGame& game) {
    game.player.StartMatch();
    while (Level().CurrentLevelState() != LevelState::LevelFinish) {
        EXPECT_NEAR(Level().CurrentFlyingCharacterPosition().x, 0, 10);
        game.player.Kick(game.player.FruitAim());
        game.player.WaitForStop();
    }
}

TEST(FruitLevel, TurnsThroughItsStepsWithTheFruitsUpright) {
    TestGame game({}, {}, [](TestWorld& world) {
        world.Define("levels/Level01", R"(
            extends: levels/Orchard
            with: {fruits: [Orange, Grapes, Orange, Grapes], steps: [[[0, 0, 90], 1], [[0, 0, -180], 1]], worth: 1})");
    });
    Level().RestartLevel();
    const Transform& first = *Ring().Obstacles().front()->GetTransform();
    const Transform& ring = *first.Parent();
    const Vector3 centre = ring.Position();
    // Each pass lasts one second, which is one step of the ring: 0 + 90 = 90, then 90 - 180 = -90,
    // the same as 270, then 270 + 90 = 360, the same as 0. The fourth angle shows that the steps
    // start over.
    for (const float degrees : {0, 90, 270, 0}) {
        EXPECT_LT((first.Position() - centre - Direction(degrees) * 300).Length(), 40) << degrees;
        game.RunFor(0.5f);
        // Straightened before the ring takes its turn of the frame, so each fruit leans by that turn.
        const float before = ring.EulerAngles().z;
        game.Tick();
        const float turn = DeltaAngle(before, ring.EulerAngles().z);
        EXPECT_GT(std::abs(turn), 0.5f) << degrees;
        EXPECT_NEAR(DeltaAngle(0, first.EulerAngles().z), turn, 0.01f) << degrees;
        game.RunFor(0.5f - 1 / 60.0f);
    }
}

TEST(FruitLevel, IsWonByCuttingEveryFruit) {
    TestGame game({.level = THREE_FRUITS});
    std::vector<std::pair<int, int>> counts;
    FruitLevel::OnFruitPicked.Add([&counts](int picked, int all) { counts.push_back({picked, all}); });
    CutFruits(game);
    EXPECT_TRUE(Level().IsLevelReached());
    EXPECT_THAT(counts, testing::ElementsAre(std::pair{1, 3}, std::pair{2, 3}, std::pair{3, 3}));
    EXPECT_TRUE(StatsManager::GameStats().IsNeedToFeedFamily());
    EXPECT_EQ(StatsManager::GameStats().CurrentGenerationLevel(), THREE_FRUITS + 1);
    EXPECT_TRUE(game.RunUntil([] { return Ring().Obstacles().empty(); }, 2));
}

TEST(FruitLevel, HasEveryFruitWithinTheWeakestKick) {
    TestGame game;
    game.player.WaitForMenu();
    const std::vector<Ref<BaseLevelInfo>> levels = ObstacleGenerator::Instance()->LevelsInfos();
    for (int level = 0; level < std::ssize(levels); ++level) {
        if (levels[level]->CurrentLevelType() != LevelType::Fruits)
            continue;
        // A win raises the generation level to level + 1 and ends the tries. After a loss it still
        // equals level, so the same level is built and played again, five times at most.
        for (int tries = 0; tries < 5 && StatsManager::GameStats().CurrentGenerationLevel() <= level; ++tries) {
            StatsManager::GameStats().SetCurrentGenerationLevel(level);
            Level().RenewLevel();
            CutFruits(game);
        }
        EXPECT_TRUE(Level().IsLevelReached()) << levels[level]->Name();
    }
}

TEST(FruitLevel, IsLostByOneMissAndNeverRevived) {
    // The free revives are in stock, yet the progress popup has to come up without any button
    // being pressed.
    TestGame game({.level = THREE_FRUITS, .freeRevives = 3});
    game.player.StartMatch();
    game.player.Kick({.elevation = 10, .force = 0.4f});
    game.player.WaitForStop();
    EXPECT_EQ(Level().CurrentLevelState(), LevelState::LevelFinish);
    EXPECT_FALSE(Level().IsLevelReached());
    EXPECT_TRUE(
        game.RunUntil([] { return GUIPopupManager::Instance()->IsPopupActive(GUIPopupType::LevelProgressPopup); }, 5));
}

TEST(FruitLevel, ComesBackWholeAfterARestartWithAFruitInTheAir) {
    TestGame game({.level = THREE_FRUITS});
    game.player.StartMatch();
    game.player.Kick(game.player.FruitAim());
    // Restarting only after a cut makes sure that there is a count to reset and a fruit to put
    // back.
    game.player.WaitUntil("a cut", [] { return Ring().PickedFruitsPerSession() > 0; });
    Level().RestartLevel();
    game.RunFor(2);
    EXPECT_EQ(Ring().PickedFruitsPerSession(), 0);
    // The size is checked first, because the loop below would pass on an empty ring.
    ASSERT_EQ(Ring().Obstacles().size(), 3u);
    for (const Ref<FruitObstacle>& fruit : Ring().Obstacles())
        EXPECT_NEAR(fruit->GetTransform()->LocalPosition().Length(), 300, 0.1f);
}

} // namespace
