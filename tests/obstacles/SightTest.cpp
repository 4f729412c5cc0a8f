// What the player sees of the real obstacles on real tracks.
#include "core/pools/ObjectPool.h"
#include "engine/host/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "flight/camera/CameraController.h"
#include "level/LevelManager.h"
#include "level/generator/ObstacleGenerator.h"
#include "obstacles/ObstacleGeneral.h"
#include "progression/stats/StatsManager.h"
#include "support/game/TestGame.h"

#include <gtest/gtest.h>
#include <map>

using namespace engine;

namespace {

// Along the track: what of it is drawn.
struct Span {
    float left, right;
};

// Measured on what it draws, through a projection that keeps world units.
std::optional<Span> Picture(const ObstacleGeneral& obstacle) {
    // The identity projection makes vertex positions world positions, so the result can be
    // compared with View. Fully transparent vertices are skipped, and an obstacle that draws
    // nothing else yields no span at all rather than an empty one at zero. Visible vertices at 10,
    // 40 and -5 give a span from -5 to 40.
    DrawList list;
    list.BeginView(Projection{});
    for (const Ref<Renderer>& renderer : obstacle.GetComponentsInChildren<Renderer>())
        renderer->Draw(list);
    std::optional<Span> span;
    for (const DrawList::ClipVertex& vertex : list.Vertices())
        if (vertex.color.a > 0)
            span = span ? Span{std::min(span->left, vertex.position.x), std::max(span->right, vertex.position.x)}
                        : Span{vertex.position.x, vertex.position.x};
    return span;
}

Span View() {
    return {CameraController::ScreenToWorldPoint(Vector3{}).x,
            CameraController::ScreenToWorldPoint(Vector3{Screen::Size()}).x};
}

bool IsInSight(Span picture) {
    const Span view = View();
    // Both comparisons are strict, so a picture that merely touches the edge of the view is out of
    // sight: with a view from 0 to 1000, one from -50 to 0 does not count, but one from -50 to 1
    // does.
    return picture.right > view.left && picture.left < view.right;
}

// Trees and palms are as much scenery as bushes and meerkats, and not spaced from animals by their borders either.
bool IsScenery(ObjectType kind) {
    using enum ObjectType;
    return kind == FakeObstacleBush || kind == FakeObstacleMeerkat || kind == ObstacleTree || kind == ObstaclePalm;
}

bool IsAnimal(ObjectType kind) {
    using enum ObjectType;
    return kind == ObstacleGiraffe || kind == ObstacleZebra || kind == ObstacleElephant || kind == ObstacleHippo ||
           kind == ObstacleCrocodile || kind == ObstacleSnake || kind == ObstacleDeadpool || kind == ObstacleVenom;
}

} // namespace

// An obstacle that is switched on or off where the player can see it pops in or out of the landscape.
TEST(Sight, NoObstaclePopsInOrOutWhereThePlayerCanSeeIt) {
    // The picture is kept along with the switch state because an obstacle that has just been
    // switched off can no longer be measured; its last picture stands in for it.
    struct Seen {
        bool isOn;
        std::optional<Span> picture;
    };
    // Levels are counted from zero here, while the trace and the failure messages show them from
    // one.
    for (const int level : {1, 6, 12, 25}) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        TestGame game({.level = level, .upgradeLevel = 40});
        std::map<const ObstacleGeneral*, Seen> lastTick;
        int switches = 0;
        const auto watch = [&] {
            for (const Ref<ObstacleGeneral>& obstacle : ObstacleGenerator::Instance()->SpawnedObstacles()) {
                if (obstacle->PoolableInfo()->InPool())
                    continue; // taken, like a coin, or blown up
                const bool isOn = obstacle->Owner()->IsActiveInHierarchy();
                const Seen now{isOn, isOn ? Picture(*obstacle) : std::nullopt};
                const auto before = lastTick.find(&*obstacle);
                // An obstacle seen for the first time has no earlier state, so being laid on the
                // track does not count as a switch.
                if (before != lastTick.end() && before->second.isOn != now.isOn) {
                    ++switches;
                    // One that appears is judged by how it looks now, one that vanishes by how it
                    // looked a tick ago. Either is compared with the view of the current tick.
                    const std::optional<Span> picture = now.isOn ? now.picture : before->second.picture;
                    EXPECT_FALSE(picture && IsInSight(*picture))
                        << EnumName(obstacle->Type()) << (now.isOn ? " appears" : " vanishes") << " at "
                        << obstacle->GetTransform()->Position().x << ", the view being " << View().left << " to "
                        << View().right << ", the picture " << picture->left << " to " << picture->right;
                }
                lastTick[&*obstacle] = now;
            }
        };
        game.player.StartMatch();
        for (int shot = 0; shot < 3 && LevelManager::Instance()->CurrentLevelState() != LevelState::LevelFinish;
             ++shot) {
            game.player.KickIdeally();
            // The condition doubles as a hook: it watches the obstacles each time it is asked, and
            // ends the run once the penguin is no longer moving. The limit of 120 makes a flight
            // that never ends fail instead of hanging.
            EXPECT_TRUE(game.RunUntil(
                [&] {
                    watch();
                    return LevelManager::Instance()->CurrentLevelState() != LevelState::PenguinMoving;
                },
                120));
            if (!game.player.CanKick())
                break;
            game.player.WaitForAim();
        }
        // Without this the test would pass on a track where nothing was ever switched.
        EXPECT_GT(switches, 4);
    }
}

// Forty tracks of the campaign, as they are laid.
TEST(Sight, NoSceneryStandsInFrontOfAnAnimal) {
    TestGame game;
    for (int level = 0; level < 40; ++level) {
        // The level must be set before the restart, since it is the restart that lays the track
        // for it.
        StatsManager::GameStats().SetCurrentGenerationLevel(level);
        LevelManager::Instance()->RestartLevel();
        std::vector<std::pair<Ref<ObstacleGeneral>, Span>> pictures;
        for (const Ref<ObstacleGeneral>& obstacle : ObstacleGenerator::Instance()->SpawnedObstacles()) {
            // Obstacles far from the penguin may be switched off, and they have to be on to be
            // measured.
            obstacle->Owner()->SetActive(true);
            if (const auto picture = Picture(*obstacle))
                pictures.emplace_back(obstacle, *picture);
        }
        // Only the extent along the track is compared, not height or drawing order. Scenery from
        // 100 to 300 fails against an animal from 250 to 600, but passes against one that starts
        // at exactly 300.
        for (const auto& [scenery, behind] : pictures)
            for (const auto& [animal, picture] : pictures)
                if (IsScenery(scenery->Type()) && IsAnimal(animal->Type()) && behind.right > picture.left &&
                    behind.left < picture.right)
                    ADD_FAILURE() << "level " << level + 1 << ": " << EnumName(scenery->Type()) << " from "
                                  << behind.left << " to " << behind.right << " stands in front of "
                                  << EnumName(animal->Type()) << " from " << picture.left << " to " << picture.right;
    }
}
