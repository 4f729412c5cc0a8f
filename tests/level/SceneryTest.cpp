#include "core/Converter.h"
#include "core/effects/ParticleSystemHandler.h"
#include "core/effects/ParticleSystemKeys.h"
#include "core/effects/ParticleSystemManager.h"
#include "core/pools/ObjectPool.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "flight/penguin/FlyingCharacter.h"
#include "level/LevelManager.h"
#include "level/backgrounds/BackgroundFortniteBusLayer.h"
#include "level/generator/ObstacleGenerator.h"
#include "level/markers/BackgroundBoardLayer.h"
#include "level/minimap/Minimap.h"
#include "level/minimap/MinimapIcon.h"
#include "obstacles/ObstacleGeneral.h"
#include "screens/ingame/GUIGameScreen.h"
#include "support/game/TestGame.h"
#include "ui/screens/GUIScreenManager.h"
#include "ui/text/spxTextMesh.h"

#include <gmock/gmock.h>
#include <set>

using namespace engine;

namespace {

constexpr int LONG_TRACK = 29;

ObstacleGenerator& Generator() {
    return *ObstacleGenerator::Instance();
}

int ShownIcons(const Minimap& minimap) {
    int shown = 0;
    for (const Ref<MinimapIcon>& icon : minimap.GetComponentsInChildren<MinimapIcon>(true))
        shown += icon->Owner()->IsActiveSelf();
    return shown;
}

// What the minimap would show if it saw the whole track: all but the scenery.
std::vector<Ref<ObstacleGeneral>> OnTheMap() {
    std::vector<ObjectType> excluded = Generator().ExcludeOnMapTypes();
    std::ranges::copy(Generator().FakeObstaclesTypes(), std::back_inserter(excluded));
    std::vector<Ref<ObstacleGeneral>> shown = Generator().SpawnedObstacles();
    std::erase_if(shown, [&](Ref<ObstacleGeneral> obstacle) { return std::ranges::count(excluded, obstacle->Type()); });
    return shown;
}

// A strip that sees the whole long track at once has more obstacles to show than it has icons.
TEST(Minimap, LetsObstaclesWaitForAnIconAndLeavesTheGeneratorsListAlone) {
    TestGame game({.level = LONG_TRACK});
    const std::size_t excluded = Generator().ExcludeOnMapTypes().size();
    const auto spawnMinimap = [&game] {
        return game.Spawn<Minimap>("{extends: templates/level/Minimap, Minimap: {leftCornerDistance: 1000000}}");
    };
    spawnMinimap();
    const Ref<Minimap> minimap = spawnMinimap();
    EXPECT_EQ(Generator().ExcludeOnMapTypes().size(), excluded);

    game.Tick(2);
    const std::vector<Ref<ObstacleGeneral>> shown = OnTheMap();
    ASSERT_GT(shown.size(), 23u);
    EXPECT_EQ(ShownIcons(*minimap), 20);

    // The first to come in took icons first. Once they have left and their icons have shrunk away, the waiting take
    // them.
    for (int leaving = 0; leaving < 3; ++leaving)
        Generator().DestroyObstacle(shown[leaving]);
    game.RunFor(2);
    EXPECT_EQ(ShownIcons(*minimap), 20);
}

// The icons span the strip that the marker runs along, so a share of the window is the same share of both.
TEST(Minimap, DrawsAnObstacleAtThePenguinUnderHisMarker) {
    TestGame game({.level = LONG_TRACK});
    game.player.StartMatch();
    const auto screen = GUIScreenManager::Instance()->ScreenByType<GUIGameScreen>(GUIScreenType::Game);
    const Ref<Minimap> minimap = screen->GetComponentInChildren<Minimap>();
    ASSERT_TRUE(minimap);
    std::vector<Ref<ObstacleGeneral>> shown = OnTheMap();
    ASSERT_FALSE(shown.empty());
    for (std::size_t other = 1; other < shown.size(); ++other)
        Generator().DestroyObstacle(shown[other]);
    const float penguinX = LevelManager::Instance()->CurrentFlyingCharacter()->GetTransform()->Position().x;
    shown.front()->GetTransform()->SetPosition({penguinX, 0, 0});
    game.RunFor(2); // the others' icons shrink away

    ASSERT_EQ(ShownIcons(*minimap), 1);
    Ref<MinimapIcon> icon;
    for (const Ref<MinimapIcon>& candidate : minimap->GetComponentsInChildren<MinimapIcon>(true))
        if (candidate->Owner()->IsActiveSelf())
            icon = candidate;
    const float marker = minimap->GetTransform()->Find("Strip/Track/Ahead/Run/Marker")->Position().x;
    EXPECT_NEAR(icon->GetTransform()->Find("Middle")->Position().x, marker, 1);
}

TEST(DistanceBoards, StandOneAfterAnotherEachLabelledWithItsOwnDistance) {
    TestGame game({.level = LONG_TRACK, .upgradeLevel = 60});
    game.player.StartMatch();
    game.player.KickIdeally();
    std::set<int> labels;
    for (int look = 0; look < 16; ++look) {
        game.RunFor(0.5f);
        for (const Ref<BackgroundBoardLayer>& layer : Scene::Current().FindAll<BackgroundBoardLayer>())
            for (const Ref<spxTextMesh>& label : layer->GetComponentsInChildren<spxTextMesh>()) {
                const float x = label->GetTransform()->Position().x;
                const int feet = std::stoi(label->Text());
                EXPECT_GT(feet, 0) << label->Text();
                EXPECT_EQ(feet % 100, 0) << label->Text();
                EXPECT_NEAR(feet, Converter::MetersToFoots(-x), 5) << label->Text() << " at " << x;
                EXPECT_THAT(label->Text(), testing::EndsWith(" ft"));
                labels.insert(feet);
            }
    }
    ASSERT_GE(labels.size(), 3u);
    // A board every 200 feet, none left out.
    EXPECT_EQ(*labels.rbegin() - *labels.begin(), 200 * static_cast<int>(labels.size() - 1));
}

// An effect that the airship dropped goes back to the pool once: whoever takes it next keeps it when the ship leaves.
TEST(Airship, GivesEachDroppedEffectBackOnce) {
    TestGame game({.level = 24});
    game.player.StartMatch();
    game.player.Kick({.elevation = 30, .force = 0.4f});
    game.player.WaitForStop();
    game.player.KickIdeally();
    ASSERT_EQ(Scene::Current().FindAll<BackgroundFortniteBusLayer>().size(), 1u);

    game.RunFor(5.5f); // the first drop has timed out, the next are still falling
    const Ref<ParticleSystemHandler> reused =
        ParticleSystemManager::Instance()->CreateSystem(ParticleSystemKeys::LANDING_FORTNITE_MARINES, false);
    ASSERT_TRUE(reused);
    LevelManager::Instance()->RestartLevel();
    game.RunFor(4);
    EXPECT_TRUE(Scene::Current().FindAll<BackgroundFortniteBusLayer>().empty());
    EXPECT_FALSE(reused->GetComponent<PoolableObjectInfo>()->InPool());
}

} // namespace
