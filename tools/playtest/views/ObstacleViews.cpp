/*
 * Stages single encounters between the penguin and an obstacle. Each view starts an ordinary
 * match, clears the track, places at most one obstacle at a fixed spot, and puts the penguin at an
 * offset from it. After a pause it kicks the penguin at the given velocity and ends at once, so
 * the encounter itself plays out in the frames that follow.
 */
#include "autoplay/Player.h"
#include "autoplay/SavedGame.h"
#include "core/pools/ObjectCreator.h"
#include "core/pools/ObjectPoolHelper.h"
#include "flight/penguin/FlyingCharacter.h"
#include "level/LevelManager.h"
#include "level/generator/ObstacleGenerator.h"
#include "playtest/Stage.h"
#include "playtest/views/Views.h"

using namespace engine;

namespace playtest {
namespace {

// Where the obstacle stands. Offsets are added to it, so {400, 420} starts the penguin at {-3600,
// 420}.
constexpr Vector2 SPOT{-4000, 0};
constexpr int ENDLESS_LEVEL = 1000;

// A shot on an empty track, which goes on from the point (measured from the obstacle) at the velocity.
View Hit(std::string name, ObjectType part, Vector2 from, Vector2 velocity) {
    // Captures by value, since the closure runs after the arguments of Hit are gone.
    return {std::move(name), [=](Stage& stage) {
                autoplay::SavedGame{.level = ENDLESS_LEVEL}.Store();
                stage.Launch();
                autoplay::Player player([&stage] { stage.Tick(); });
                player.StartMatch();
                LevelManager::Instance()->SetCurrentLevelState(LevelState::PenguinMoving);

                const Ref<LevelManager> level = LevelManager::Instance();
                // Loops over a copy of the list, so that destroying obstacles cannot disturb the
                // iteration.
                for (const Ref<ObstacleGeneral>& other : std::vector(ObstacleGenerator::Instance()->SpawnedObstacles()))
                    ObstacleGenerator::Instance()->DestroyObstacle(other);
                // Sky stands for no obstacle: VultureCarry leaves the track empty and only sets
                // the penguin in the air.
                if (part != ObjectType::Sky) {
                    const Ref<ObstacleGeneral> obstacle = ObjectCreator::CreateObstacle(
                        ObstacleGenerator::ObstacleTemplate(part)->Owner(), level->ObstaclesRoot());
                    obstacle->Init(part, LevelType::Sequence);
                    obstacle->GetTransform()->SetPosition(SPOT);
                    ObstacleGeneral::OnNeedTeturnToPool.Add(
                        [](Ref<ObstacleGeneral> spent) { ObjectPoolHelper::ReturnToPool(spent->Owner()); });
                }

                const Ref<FlyingCharacter> penguin = level->CurrentFlyingCharacter();
                // The state is cleared and the position set before the pause; the kick comes after
                // it, so the pause is not part of the shot.
                penguin->SetCurrentFlyingCharacterState(FlyingCharacterState::None);
                penguin->GetTransform()->SetPosition(SPOT + from);
                stage.RunFor(2); // for the loader to fade and the camera to settle
                penguin->KickPenguin(velocity);
                // A start at the obstacle's own height means a shot along the ground, as in
                // ZebraKick. The zero comes straight from the table below, so the exact comparison
                // holds.
                if (from.y == 0)
                    penguin->SetCurrentFlyingCharacterState(FlyingCharacterState::Rolling);
            }};
}

} // namespace

// Each of these is the moment before a hit: see it with --frames.
std::vector<View> ObstacleViews() {
    using enum ObjectType;
    return {
        Hit("ZebraCatapult", ObstacleZebraGoodAss, {400, 420}, {-1400, -1300}),
        Hit("ZebraKick", ObstacleZebra, {300, 0}, {-600, 0}),
        Hit("ElephantThrow", ObstacleElephantAssGood, {560, 560}, {-1400, -1200}),
        Hit("GiraffeSpit", ObstacleGiraffeHeadSpittle, {500, 780}, {-1400, -600}),
        Hit("GiraffeSwallow", ObstacleGiraffeHeadSwallow, {500, 780}, {-1400, -600}),
        Hit("CrownSlide", ObstacleTreeFoliage, {400, 750}, {-1200, -100}),
        Hit("Firework", ObstacleDeadpoolCharacter, {100, 480}, {-1400, -1300}),
        Hit("GooDive", ObstacleVenom, {180, 260}, {-1400, -1600}),
        Hit("VultureCarry", Sky, {0, 900}, {-900, 1600}),
        Hit("HoleFromTheAir", ObstacleHole, {220, 300}, {-1200, -1600}),
        Hit("HoleFromTheGround", ObstacleHole, {330, 0}, {-700, 0}),
    };
}

} // namespace playtest
