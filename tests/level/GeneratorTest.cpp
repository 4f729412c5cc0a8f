/*
 * Builds tracks for chosen levels and checks that what the generator plans is what the game then
 * plays. Build sets the level in the statistics and restarts, after which the tests read the chain
 * of planned links, the spawned obstacles and the precalculated hits. PlannedChain and FlyChain
 * turn a plan and a real flight into lists of names that can be compared link by link. Other tests
 * cover the choice of definitions, chests, content checks, the end palm and object counts over
 * many rebuilds. Tracks run from the tee towards negative x, so a smaller x is farther along.
 * Reading a planned hit must not take it, or the flight that follows would no longer find it.
 */
#include "core/Converter.h"
#include "engine/assets/ContentCheck.h"
#include "engine/scene/Scene.h"
#include "flight/aiming/KickController.h"
#include "flight/bear/BeatingCharacter.h"
#include "flight/collision/FinishCollideAnimationSettings.h"
#include "flight/penguin/FlyingCharacter.h"
#include "flight/penguin/FlyingChracterUtility.h"
#include "level/LevelManager.h"
#include "level/generator/ObstacleGenerator.h"
#include "obstacles/animals/GryfObstacle.h"
#include "progression/stats/StatsManager.h"
#include "progression/upgrades/UpgradeManager.h"
#include "support/game/TestGame.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <set>

using namespace engine;
using testing::Contains;
using testing::HasSubstr;

namespace {

constexpr int TOP_UPGRADE = 100;
constexpr int TRACKS_OF_EACH_LEVEL = 3;

ObstacleGenerator& Generator() {
    return *ObstacleGenerator::Instance();
}

LevelManager& Level() {
    return *LevelManager::Instance();
}

// The level goes in before the restart, because the restart chooses the definition by it. Levels
// count from zero, so 7 builds Level08.
void Build(int level) {
    StatsManager::GameStats().SetCurrentGenerationLevel(level);
    Level().RestartLevel();
}

int Count(ObjectType kind) {
    return static_cast<int>(std::ranges::count(Generator().SpawnedObstacles(), kind, &ObstacleGeneral::Type));
}

// Sets both ends of the random spread to zero on each axis, so that a flight follows its plan
// exactly. The fields are reached by name through reflection and cast without a check, so they
// have to keep these names and stay floats.
void SwitchOffDeviation(FlyingCharacter& penguin) {
    for (const char* name : {"xRandomLeftCorner", "xRandomRightCorner", "yRandomLeftCorner", "yRandomRightCorner"})
        *static_cast<float*>(penguin.GetType().FindField(name)->In(penguin.FieldsAddress())) = 0;
}

// The id tells two obstacles of one kind apart. Ground bounces carry none, so any two of them
// compare as equal.
std::string LinkName(Ref<ObstacleGeneral> obstacle, ObjectType part) {
    return part == ObjectType::Ground ? "Ground" : fmt::format("{} #{}", EnumName(part), obstacle.Id());
}

// Without a last bounce, which the palm may cut short.
std::vector<std::string> PlannedChain() {
    std::vector<std::string> planned;
    for (const auto& link : Generator().Chain()) {
        // Passing false leaves the planned hit in place for the flight that is compared with this
        // list.
        const auto hit = Generator().PrecalculatedCollisionData(link.obstacle, false);
        // The planned hit names the very part that is struck. A link without one falls back on the
        // type it was generated for.
        planned.push_back(LinkName(link.obstacle, hit ? hit->InParams.Part() : link.generateType));
    }
    // Only one closing bounce is dropped: a chain of hippo, Ground, snake, Ground becomes hippo,
    // Ground, snake. The chain must not be empty, as back() needs an element.
    if (planned.back() == "Ground")
        planned.pop_back();
    return planned;
}

// Kicks ideally at the first obstacle, and lists what hands the penguin back until he has met as many as were planned.
std::vector<std::string> FlyChain(TestGame& game) {
    FlyingCharacter& penguin = *Level().CurrentFlyingCharacter();
    SwitchOffDeviation(penguin);
    // The aim is the contact point of the first planned hit, so the chain has to begin with an
    // obstacle that has one.
    const Vector3 target =
        Generator().PrecalculatedCollisionData(Generator().Chain().front().obstacle, false)->InParams.Collision.point;
    const auto ideal = KickController::StartHelpTrajectory(
        {}, target.XY(), 0, UpgradeManager::Instance()->KickVelocity(), -penguin.GravityAccelerationUpMoving());
    // This entry matches no link name, so the comparison fails at the first link and prints the
    // reason.
    if (!ideal.isAllowedSpeed)
        return {"no ideal kick"};

    std::vector<std::string> met;
    // The handler is kept in a variable so that the same one can be removed before met, which it
    // fills by reference, goes to the caller.
    const Action<const FinishCollideAnimationSettings&> note = [&met](const FinishCollideAnimationSettings& hit) {
        met.push_back(LinkName(hit.tragetObject, hit.collisionObjectType));
    };
    ObstacleGeneral::OnFinishCollideAnimation.Add(note);
    Level().StartPlayerPlaying(false);
    // The solver gives its angle in radians while Direction takes degrees. The kick is raised as
    // the bear's beat, so it takes the game's own path from there on.
    BeatingCharacter::OnBeat.Raise(Direction(ideal.angles.front() * RADIANS_TO_DEGREES) * ideal.maxSpeedMagnitude *
                                   ideal.speedFactor);
    EXPECT_TRUE(game.RunUntil(
        [&] {
            // Stops at as many hits as the chain has links, or sooner if the penguin is no longer
            // moving. A broken chain thus ends the wait early instead of using up the 180 seconds.
            return met.size() >= Generator().Chain().size() || Level().CurrentLevelState() != LevelState::PenguinMoving;
        },
        180));
    ObstacleGeneral::OnFinishCollideAnimation.Remove(note);
    return met;
}

class Chains : public testing::TestWithParam<int> {};

TEST_P(Chains, AreFlownHitForHitOnEveryTrack) {
    TestGame game({.upgradeLevel = GetParam()});
    // The extra one adds the level just past the end of the list, which has to be playable too.
    const int levelCount = static_cast<int>(Generator().LevelsInfos().size()) + 1;
    for (int flight = 0; flight < TRACKS_OF_EACH_LEVEL * levelCount; ++flight) {
        // The levels take turns instead of being flown three times in a row. With 5 listed levels
        // levelCount is 6, and flight 7 builds level 1.
        const int level = flight % levelCount;
        Build(level);
        if (Level().CurrentLevelType() != LevelType::Sequence)
            continue;
        game.Tick(2);
        const std::vector<std::string> planned = PlannedChain();
        const std::vector<std::string> met = FlyChain(game);
        // The comparison ends with the shorter list, so hits beyond the plan are ignored. A flight
        // that ended too soon leaves plan before the end of planned, and hit at the end of met.
        const auto [plan, hit] = std::ranges::mismatch(planned, met);
        EXPECT_TRUE(plan == planned.end())
            << "level " << level + 1 << ": after " << (plan == planned.begin() ? "the kick" : plan[-1]) << " came "
            << (hit == met.end() ? "nothing" : *hit) << ", not " << *plan;
    }
}

INSTANTIATE_TEST_SUITE_P(Upgrades, Chains, testing::Values(0, TOP_UPGRADE / 2, TOP_UPGRADE));

TEST(Generator, LaysEveryTrackBetweenTheTeeAndItsHole) {
    TestGame game;
    std::set<ObjectType> kinds;
    for (int level = 0; level < std::ssize(Generator().LevelsInfos()); ++level) {
        Build(level);
        // The cast gives nothing for a fruit level, which has no hole to measure from.
        const Ref<SequenceLevelInfo> info = Generator().CurrentLevelInfo().As<SequenceLevelInfo>();
        if (!info)
            continue;
        const float holeX = Level().ObstacleHole()->GetTransform()->Position().x;
        // The distance is defined in feet and laid out towards negative x, hence the conversion
        // and the minus sign.
        EXPECT_NEAR(holeX, -Converter::FootsToMeters(info->DistanceToFinish()), 0.1f);
        EXPECT_LT(Level().EndLevelPosition().x, holeX);
        for (const Ref<ObstacleGeneral>& obstacle : Generator().SpawnedObstacles()) {
            kinds.insert(obstacle->Type());
            // The hole and the obstacles that close the level stand at or beyond the hole by
            // design, so only the others have to keep 500 units before it.
            if (obstacle != Level().ObstacleHole() && !obstacle->IsEndLevelObstacle()) {
                EXPECT_GT(obstacle->GetTransform()->Position().x, holeX + 500) << EnumName(obstacle->Type());
            }
        }
    }
    using enum ObjectType;
    // The kinds are gathered over all the levels, so a kind may be absent from one track but not
    // from the whole campaign. Further kinds are allowed.
    EXPECT_THAT(kinds, testing::IsSupersetOf({ObstacleHippo, ObstacleSnake, ObstacleZebra, ObstacleGiraffe,
                                              ObstacleElephant, ObstacleTree, ObstacleCrocodile, ObstacleVenom,
                                              ObstacleDeadpool, ObstacleCoin, FakeObstacleBush, FakeObstacleMeerkat}));
}

TEST(Generator, ChoosesTheDefinitionByProgress) {
    // Unfinished tutorials take precedence over the saved level. After them the level is an index
    // from zero: 7 gives Level08, a negative one the first level, and one past the list the
    // endless track.
    const struct {
        autoplay::SavedGame saved;
        std::string_view name;
    } cases[] = {{{.level = 7, .tutorialsDone = 0}, "FirstLesson"},
                 {{.level = 7, .tutorialsDone = 1}, "SecondLesson"},
                 {{.level = 7}, "Level08"},
                 {{.level = -3}, "Level01"},
                 {{.level = 40}, "Endless"}};
    for (const auto& c : cases) {
        TestGame game(c.saved);
        EXPECT_EQ(Generator().CurrentLevelInfo()->Name(), c.name);
    }
}

TEST(Generator, LaysOneChestWhenOneIsDue) {
    TestGame game({.level = 20, .matches = 7});
    EXPECT_EQ(Count(ObjectType::ObstacleChest), 0);
    StatsManager::GameStats().SetMatchesCount(8);
    Level().RestartLevel();
    EXPECT_EQ(Count(ObjectType::ObstacleChest), 1);
}

TEST(Generator, CarriesAChestWithoutRoomOverToTheNextTrack) {
    // A track with room for its first obstacle only.
    TestGame game({.matches = 8}, {}, [](TestWorld& world) {
        world.Define("levels/Level01", "{extends: levels/Track, with: {feet: 80}}");
    });
    // The short track may still find room for the chest, so it is built again until one comes out
    // without it. The assertion below stops the test if none did.
    for (int tries = 0; Count(ObjectType::ObstacleChest) > 0 && tries < 20; ++tries)
        Level().RestartLevel();
    ASSERT_EQ(Count(ObjectType::ObstacleChest), 0);

    // The count moves on by one match, and the chest that found no room before is laid now. The
    // second build at the same count must be without one, which shows that the debt is paid once.
    StatsManager::GameStats().SetMatchesCount(9);
    Build(20);
    EXPECT_EQ(Count(ObjectType::ObstacleChest), 1);
    Build(20);
    EXPECT_EQ(Count(ObjectType::ObstacleChest), 0);
}

// A planned hit puts the penguin back where it says, so the next planned hit must lie on the arc from that point.
// The chest hands him on from the point he met it at, not from its lid.
TEST(Generator, PlansEachArcFromWhereTheHitHandsThePenguinBack) {
    TestGame game({.matches = 8});
    const FlyingCharacter& penguin = *Level().CurrentFlyingCharacter();
    int checked = 0;
    int chests = 0;
    for (int build = 0; build < 60; ++build) {
        // Cycles through levels 8, 9 and 10, twenty builds of each.
        Build(8 + build % 3);
        const auto& chain = Generator().Chain();
        for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
            // Ground links have no obstacle and so no planned hit to look up. Both ends of a pair
            // are needed here.
            if (!chain[i].obstacle || !chain[i + 1].obstacle)
                continue;
            const auto from = Generator().PrecalculatedCollisionData(chain[i].obstacle, false);
            const auto to = Generator().PrecalculatedCollisionData(chain[i + 1].obstacle, false);
            // A hit may leave the position out of its result, and then there is no fixed point to
            // start the arc from.
            if (!from || !to || !from->OutParams.Position)
                continue;
            float upMovingDuration = 0;
            const std::vector<Vector3> arc = FlyingChracterUtility::PredictFlyingPositions(
                *from->OutParams.Position, from->OutParams.Velocity, upMovingDuration,
                penguin.GravityAccelerationUpMoving(), penguin.GravityAccelerationDownMoving());
            // Starting from the largest float makes an arc of fewer than two points fail the check
            // below instead of passing it.
            float miss = std::numeric_limits<float>::max();
            // Contact points are compared with the middle between two neighbouring samples:
            // samples at (0, 0) and (10, 4) give (5, 2). The nearest middle has to lie within 1
            // unit of the planned contact.
            for (std::size_t p = 0; p + 1 < arc.size(); ++p)
                miss = std::min(miss, ((arc[p] + arc[p + 1]) / 2 - to->InParams.Collision.point).Length());
            EXPECT_LT(miss, 1) << EnumName(chain[i].generateType) << " to " << EnumName(chain[i + 1].generateType);
            ++checked;
            chests += chain[i].generateType == ObjectType::ObstacleChest;
        }
    }
    // Pairs can be skipped above, so these floors keep the test from passing with next to nothing
    // checked.
    EXPECT_GT(checked, 100);
    EXPECT_GT(chests, 5);
}

TEST(Generator, GivesAPlannedHitOutUntilItIsTaken) {
    TestGame game;
    const Ref<ObstacleGeneral> first = Generator().Chain().front().obstacle;
    // The flag says whether the hit is taken: asking with false leaves it for the next call,
    // asking with true removes it.
    EXPECT_TRUE(Generator().PrecalculatedCollisionData(first, false));
    EXPECT_TRUE(Generator().PrecalculatedCollisionData(first, true));
    EXPECT_FALSE(Generator().PrecalculatedCollisionData(first, false));
}

TEST(Generator, ForgetsTheHoleInAFruitLevel) {
    TestGame game;
    // Level 3 is a fruit level, so the hole known from the track before it has to be gone.
    Build(3);
    EXPECT_FALSE(Level().ObstacleHole());
    EXPECT_EQ(Generator().SpawnedObstacles().size(), 1u);
}

// Each case lays a one-zone track of its own, or changes a template, and names what the check must say.
TEST(Generator, ContentThatWouldStrandAThrowIsRejected) {
    const struct {
        const char* queue; // of the only zone, or none to keep the campaign
        const char* change;
        const char* complaint;
    } cases[] = {
        {nullptr, "ObstacleGenerator: {distanceToFirstObstacle: 1100}", "its distance must be negative"},
        {nullptr, "ObstacleGenerator: {distanceToFirstObstacle: -6000}", "weakest ideal kick does not reach it"},
        {nullptr, "ObstacleGenerator: {countMatchesForChest: 0}", "countMatchesForChest must be at least 1"},
        {"[Ground, ObstacleSnake]", "", "cannot start with Ground"},
        {"[ObstacleElephantLegs]", "", "needs both anchors and a constant velocity"},
        {"[ObstacleTreeFoliage]", "", "velocity corners must span every kick"},
        {"[ObstacleZebraGoodAss]", "", "must be left where it is met"},
        {"[ObstacleHippoHead, Ground, Ground, Ground]", "", "too gently to bounce"},
        {nullptr, "extends: templates/obstacles/Palm, PalmObstacle: {constVel: [-700, 500]}", "throw to the right"},
        {nullptr, "extends: templates/managers/LevelManager, LevelManager: {allowedReviveLevelTypes: [Fruits]}",
         "fruit level cannot be revived"},
        {nullptr, "extends: templates/managers/LevelManager, LevelManager: {gamesToShowRevivePopup: 0}", "at least 1"},
    };
    TestWorld world;
    int count = 0;
    // Defines a template, and for a queue also a zone and a track, then returns what the check
    // says of them. The running number gives each call names of its own, so no case sees the
    // content of another.
    const auto errorsOf = [&world, &count](const char* queue, const std::string& change) {
        const std::string name = std::to_string(++count);
        std::string yaml = "{" + change + "}";
        // A change that begins with extends is a whole template by itself. Any other is merged
        // into the generator's template, and an empty one leaves just the extends line.
        if (!change.starts_with("extends"))
            yaml = "{extends: templates/managers/ObstacleGenerator" + (change.empty() ? "" : ", " + change) + "}";
        if (queue) {
            world.Define("checked/Zone" + name, fmt::format("{{class: GenerationZone, queues: [[1, {}]]}}", queue));
            world.Define("checked/Track" + name,
                         fmt::format("{{class: SequenceLevelInfo, distanceToFinish: 1000, generationZoneContainers: "
                                     "[{{weight: 1, zones: [[checked/Zone{}, 1]]}}]}}",
                                     name));
            // Put in before the closing brace. The queue cases have an empty change, so the
            // ObstacleGenerator key appears only once.
            yaml.insert(yaml.size() - 1, ", ObstacleGenerator: {levelsInfos: [checked/Track" + name + "]}");
        }
        world.Define("checked/Template" + name, yaml);
        ContentCheck check;
        check.CheckResource("checked/Template" + name);
        if (queue)
            check.CheckResource("checked/Zone" + name);
        return check.Errors();
    };
    // The unchanged template has to be free of errors, or a complaint below could come from
    // something other than the change.
    EXPECT_THAT(errorsOf(nullptr, ""), testing::IsEmpty());
    for (const auto& c : cases)
        EXPECT_THAT(errorsOf(c.queue, c.change), Contains(HasSubstr(c.complaint))) << c.change << c.queue;
}

// An overshoot that the end palm throws back comes to rest in the hole or by it. Were it to slide as far as the nearest
// place for an obstacle, that obstacle could throw him back at the palm, and the two would play with him for ever.
TEST(Generator, TheEndPalmSendsAnOvershootBackNoFurtherThanTheHole) {
    TestGame game;
    const struct {
        float height;
        Vector2 velocity;
    } cases[] = {{0, {-1500, 0}}, {150, {-2500, -300}}, {400, {-1800, 200}}, {650, {-3000, 0}}, {1400, {-1200, -800}}};
    for (const auto& c : cases) {
        Build(12);
        game.Tick(2);
        const auto track = Generator().CurrentLevelInfo().As<SequenceLevelInfo>();
        ASSERT_TRUE(track);
        const float holeX = Level().ObstacleHole()->GetTransform()->Position().x;
        // Obstacles keep the buffer length from the hole. With the hole at -10000 and a buffer of
        // 1000 units the nearest place is -9000, and the penguin has to stay below -9200.
        const float nearestObstacleX =
            holeX + Converter::FootsToMeters(track->BufferLengthBetweenLastObstacleAndHole());

        FlyingCharacter& penguin = *Level().CurrentFlyingCharacter();
        // No match is started here, so the state is set by hand. The wait below ends when the
        // level leaves it.
        Level().SetCurrentLevelState(LevelState::PenguinMoving);
        // This is 150 units before the end position, and each case moves towards negative x, so he
        // sets off at the palm.
        const Vector2 from{Level().EndLevelPosition().x + 150, c.height};
        penguin.SetCurrentFlyingCharacterState(FlyingCharacterState::None);
        penguin.GetTransform()->SetPosition(from);
        game.Tick(3);
        // He may have moved during the three ticks, so he is put back before the kick.
        penguin.GetTransform()->SetPosition(from);
        penguin.KickPenguin(c.velocity);
        // A start at height 0 is on the ground, so he rolls from there. The state is set after the
        // kick.
        if (c.height == 0)
            penguin.SetCurrentFlyingCharacterState(FlyingCharacterState::Rolling);
        // Here the farthest point is the largest x, the one nearest the tee, since the throw back
        // is what is measured.
        float farthest = from.x;
        EXPECT_TRUE(game.RunUntil(
            [&] {
                farthest = std::max(farthest, penguin.GetTransform()->Position().x);
                return Level().CurrentLevelState() != LevelState::PenguinMoving;
            },
            20))
            << "from a height of " << c.height;
        EXPECT_LT(farthest, nearestObstacleX - 200) << "from a height of " << c.height << ", the hole at " << holeX;
    }
}

TEST(Generator, LeavesNothingBehindOverManyRebuilds) {
    TestGame game;
    const auto objectsAfterRebuilds = [&game](int count) {
        GameRandom() = RandomSource(1); // the same tracks, so that the pools need not grow
        for (int i = 0; i < count; ++i) {
            // The counts used below are multiples of 40, so each run ends with the same level.
            Build(i % 40);
            game.Tick(3);
        }
        return Scene::Current().ObjectCount();
    };
    // The first run lets the pools fill before anything is measured. The two measured runs share
    // seed and length, so they build the same tracks, and a leak in the 160 builds between them
    // shows as a difference.
    objectsAfterRebuilds(200);
    const auto filled = objectsAfterRebuilds(40);
    objectsAfterRebuilds(160);
    // One part in a hundred is allowed on top: 2500 objects may become 2525.
    EXPECT_LE(objectsAfterRebuilds(40), filled + filled / 100);
}

} // namespace
