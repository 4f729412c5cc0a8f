// The real penguin against the real templates.
#include "ThrowingRange.h"
#include "core/pools/ObjectPool.h"
#include "core/world/BaseObjectColliderReporter.h"
#include "engine/physics/Collider2D.h"
#include "engine/skeleton/Skeleton.h"
#include "level/ContentManager.h"
#include "level/LevelManager.h"
#include "level/generator/ObstacleGenerator.h"
#include "obstacles/anchors/ObstacleAnchorsContainer.h"
#include "obstacles/animals/GryfObstacle.h"
#include "obstacles/scenery/MeerkatObstacle.h"
#include "obstacles/terrain/HoleObstacle.h"
#include "progression/stats/StatsManager.h"
#include "progression/upgrades/UpgradeManager.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

using namespace engine;
using enum ObjectType;
using Affect = CollisionAffectType;
using State = FlyingCharacterState;

namespace {

constexpr Affect HELPS = Affect::AfterPositiveObstacle;
constexpr Affect NEUTRAL = Affect::Neutral;
// Flight goes towards negative x, so LEFT is onwards and -LEFT is back towards the start. DIVE has
// length 1, so at speed 3000 it gives (-1800, -2400); DROP is slightly longer than 1, which makes
// its throws about 2 % faster than the speed named.
constexpr Vector2 LEFT{-1, 0};
constexpr Vector2 DIVE{-0.6f, -0.8f};
constexpr Vector2 DROP{-0.2f, -1};

// What a capture may have changed must be undone: the penguin hangs under the level again instead
// of under an obstacle, can collide, is drawn either as himself or in the Venom skin, and his
// skeletons are back in their own sorting layer, not the one of the animal that held him.
void ExpectFreeAndInSight(const ThrowingRange& range) {
    EXPECT_EQ(range.penguin->GetTransform()->Parent(), LevelManager::Instance()->GetTransform());
    EXPECT_TRUE(range.penguin->IsColliderEnabled());
    EXPECT_TRUE(range.penguin->IsPenguinVisible() || range.penguin->IsVenomSkinActive());
    for (const Ref<Skeleton>& skeleton : range.penguin->GetComponentsInChildren<Skeleton>())
        EXPECT_EQ(skeleton->sortingLayer.Name(), "FlyingCharacter");
}

} // namespace

TEST(Throw, EveryPartHandsThePenguinBack) {
    // The way sets the least speed he must leave with. ON_AND_UP asks for 900 onwards and more
    // than 300 upwards, ON for 300 onwards, and BACK for 300 in the direction he came from when he
    // flew left.
    enum Way { ON_AND_UP, ON, BACK };
    const struct {
        ObjectType part;
        Vector2 from; // just clear of the part; on the ground, he rolls
        Vector2 heading;
        Way way;
        Affect affect;
        State state = State::Flying;
    } cases[] = {
        {ObstacleSnake, {60, 280}, DIVE, ON_AND_UP, HELPS},
        {ObstacleSnake, {220, 0}, LEFT, ON_AND_UP, HELPS},
        {ObstacleChest, {60, 230}, DIVE, ON_AND_UP, HELPS},
        {ObstacleHippoHead, {250, 330}, DIVE, ON_AND_UP, HELPS},
        {ObstacleHippoBody, {-90, 350}, DIVE, ON_AND_UP, HELPS},
        {ObstacleHippoBody, {-360, 150}, -LEFT, ON, HELPS},
        {ObstacleCrocodileHead, {-220, 170}, DIVE, ON_AND_UP, HELPS},
        {ObstacleCrocodileBody, {50, 170}, DIVE, ON_AND_UP, HELPS},
        {ObstacleCrocodileTrail, {490, 0}, LEFT, ON_AND_UP, HELPS},
        {ObstacleDeadpoolCharacter, {-50, 370}, DIVE, ON_AND_UP, Affect::Bang},
        {ObstacleDeadpoolBarrel, {310, 90}, LEFT, BACK, NEUTRAL},
        {ObstacleDeadpoolBarrel, {310, 0}, LEFT, BACK, NEUTRAL, State::Rolling},
        {ObstacleZebraGoodAss, {280, 340}, DIVE, ON_AND_UP, HELPS},
        {ObstacleZebraHead, {-140, 410}, DIVE, ON_AND_UP, HELPS},
        {ObstacleZebraBody, {25, 290}, DROP, ON_AND_UP, NEUTRAL},
        {ObstacleZebraBadAss, {245, 68}, LEFT, BACK, NEUTRAL},
        {ObstacleElephantAssGood, {400, 490}, DIVE, ON_AND_UP, HELPS},
        {ObstacleElephantBack, {130, 540}, DIVE, ON_AND_UP, HELPS},
        {ObstacleElephantHead, {-170, 560}, DIVE, ON_AND_UP, HELPS},
        {ObstacleElephantAssBad, {380, 170}, LEFT, BACK, NEUTRAL},
        {ObstacleElephantLegs, {340, 0}, LEFT, BACK, NEUTRAL, State::Rolling},
        {ObstacleElephantTrunk, {-490, 180}, -LEFT, ON_AND_UP, NEUTRAL},
        {ObstacleGiraffeHeadSpittle, {410, 700}, LEFT, ON_AND_UP, HELPS},
        {ObstacleGiraffeHeadSwallow, {410, 700}, LEFT, ON_AND_UP, HELPS},
        {ObstacleGiraffeNack, {250, 500}, LEFT, BACK, NEUTRAL},
        {ObstacleGiraffeBody, {240, 315}, LEFT, BACK, NEUTRAL},
        {ObstacleGiraffeBody, {-20, 480}, DROP, ON_AND_UP, NEUTRAL},
        {ObstacleTreeFoliage, {100, 770}, DIVE, ON_AND_UP, HELPS},
        {ObstacleTreeTopTrunk, {170, 420}, LEFT, ON, NEUTRAL},
        {ObstacleTreeDownTrunk, {200, 200}, LEFT, BACK, NEUTRAL},
        {ObstacleTreeDownTrunk, {200, 0}, LEFT, BACK, NEUTRAL, State::Rolling},
        {ObstaclePalmTrunk, {150, 300}, LEFT, BACK, NEUTRAL},
        {ObstaclePalmTrunk, {150, 0}, LEFT, BACK, NEUTRAL, State::Rolling},
        {ObstaclePalmFoliage, {290, 740}, LEFT, BACK, NEUTRAL},
        {ObstacleVenom, {60, 120}, DIVE, ON_AND_UP, Affect::AfterVenom},
        {ObstacleVenom, {290, 0}, LEFT, ON_AND_UP, Affect::AfterVenom},
    };

    ThrowingRange range;
    // A part that a template gains must be flown here, or in a test of its own below.
    std::set<std::string> flown = {
        "ObstacleGiraffeLegs",  "ObstacleZebraLegsIdle", "ObstacleCoin", "FakeObstacleBushStrong",
        "FakeObstacleBushWeak", "ObstacleHole",          "EndLevel"};
    for (const auto& c : cases)
        flown.insert(EnumName(c.part));
    const auto all = [](const ObstacleGeneral&) { return true; };
    for (const Ref<ObstacleGeneral>& kind : ContentManager::Instance()->ObstacleTemplateByPredicate(all))
        for (const Ref<BaseObjectColliderReporter>& part : kind->GetComponentsInChildren<BaseObjectColliderReporter>())
            EXPECT_TRUE(flown.contains(EnumName(part->ColliderType())))
                << EnumName(part->ColliderType()) << " of " << EnumName(kind->Type()) << " is never thrown at";

    // Each row is thrown slowly and fast. The slow throw shows that the outcome still reaches its
    // least speed, the fast one that he does not pass through the part or hit another one first.
    for (const auto& c : cases)
        for (const float speed : {500.0f, 3000.0f}) {
            SCOPED_TRACE(EnumName(c.part) + " from y " + std::to_string(c.from.y) + " at " + std::to_string(speed));
            const Ref<ObstacleGeneral> obstacle = range.Place(c.part);
            range.Launch(c.from, c.heading * speed);
            const auto finish = range.AwaitFinish();
            ASSERT_TRUE(finish);

            EXPECT_EQ(EnumName(finish->collisionObjectType), EnumName(c.part));
            EXPECT_EQ(finish->colliderAffectType, c.affect);
            EXPECT_EQ(range.penguin->CurrentFlyingCharacterState(), c.state);
            // The velocity announced with the finish has to be the one he really flies on with, so
            // nothing may change x between the event and the penguin.
            EXPECT_EQ(range.velocityAtFinish.x, finish->neededVelocity.x);
            // Multiplying by -1 turns onward flight into a positive number: leaving at x -1200
            // counts as 1200 and passes the 900 of ON_AND_UP, while a rebound at +400 passes only
            // as BACK.
            EXPECT_GE(range.velocityAtFinish.x * (c.way == BACK ? 1 : -1), c.way == ON_AND_UP ? 900 : 300);
            if (c.way == ON_AND_UP) {
                EXPECT_GT(range.velocityAtFinish.y, 300);
            }
            // Only an obstacle that blows up is already back in the pool at the finish. The others
            // stay on the track until Remove.
            EXPECT_EQ(obstacle->PoolableInfo()->InPool(), c.affect == Affect::Bang);
            range.Tick(2);
            ExpectFreeAndInSight(range);
            range.Remove();
        }
}

// The generator only knows the flight in steps of 0.1 s, so it may be half a step out at an anchor.
TEST(Throw, APlannedArcMeetsItsPartAndPeaksWhereTheNextOneCanBePlanned) {
    ThrowingRange range;
    // The sign is turned so that gravity is positive and the square roots below are of positive
    // numbers.
    const float gravity = -range.penguin->GravityAccelerationDownMoving();
    for (const ObjectType kind : {ObstacleSnake, ObstacleChest, ObstacleHippo, ObstacleCrocodile, ObstacleDeadpool,
                                  ObstacleZebra, ObstacleElephant, ObstacleGiraffe, ObstacleTree, ObstacleVenom})
        for (const auto& [part, anchor] : ObstacleGenerator::ObstacleTemplate(kind)->AnchorsContainer()->Anchors())
            for (const auto& [speed, peak] : {std::pair{1200.0f, 930.0f}, {2600.0f, 830.0f}})
                for (const float error : {-0.05f, 0.05f}) {
                    SCOPED_TRACE(EnumName(part) + " at " + std::to_string(speed) + ", " + std::to_string(error));
                    const Ref<ObstacleGeneral> obstacle = range.Place(part);
                    Vector2 point = anchor->OffsetRelativeAnchor().XY();
                    // From the peak he has gained sqrt(2 * gravity * drop) by the time he reaches
                    // the anchor, and that speed times the error is how far he is off in height.
                    // With a gravity of 2000, a peak of 930 and an anchor at 530 the speed is
                    // about 1265, so he passes about 63 too high or too low. The floor at half the
                    // anchor's height keeps a low anchor from being moved into the ground.
                    point.y = std::max(point.y + error * std::sqrt(2 * gravity * (peak - point.y)), point.y / 2);
                    // The falling speed is worked out again for the shifted point, so that the
                    // throw still belongs to an arc with the same peak.
                    range.ThrowThrough(point, {-speed, -std::sqrt(2 * gravity * (peak - point.y))}, 0.4f);
                    const auto finish = range.AwaitFinish();
                    ASSERT_TRUE(finish);
                    EXPECT_EQ(EnumName(finish->collisionObjectType), EnumName(part));
                    if (kind == ObstacleTree)
                        continue; // unplanned, a flat hit on the crown is a slide

                    const float from = obstacle->AnimationOffsetAnchorContainer()
                                           ->AnchorInfoByGenerateType(part)
                                           ->OffsetRelativeAnchor()
                                           .y;
                    // The squared upward speed over twice the gravity is how far he still rises,
                    // so the sum is the peak of the outgoing arc. From an anchor at 480 he has to
                    // rise about 400 more; peaks between 820 and 940 pass.
                    EXPECT_NEAR(from + std::pow(finish->neededVelocity.y, 2) / (2 * gravity), 880, 60);
                }
}

TEST(Throw, LegsLetAFastPenguinThroughAndKickASlowOneOn) {
    ThrowingRange range;
    for (const ObjectType kind : {ObstacleZebra, ObstacleGiraffe}) {
        SCOPED_TRACE(EnumName(kind));
        range.Place(kind);
        // At 2600 he would cover 1040 in the 0.4 s, enough to clear the legs from 260, so the
        // absence of a finish means that he went through and not that he had yet to arrive.
        range.Launch({260, 0}, {-2600, 0});
        EXPECT_FALSE(range.AwaitFinish(0.4f));

        range.Place(kind);
        range.Launch({260, 0}, {-500, 0});
        const auto finish = range.AwaitFinish();
        ASSERT_TRUE(finish);
        EXPECT_EQ(finish->colliderAffectType, Affect::AfterLegs);
        EXPECT_EQ(range.penguin->CurrentFlyingCharacterState(), State::Rolling);
        // The kick must more than double the 500 he came with; merely letting him roll on would
        // not pass.
        EXPECT_LT(range.velocityAtFinish.x, -1200);
    }
}

TEST(Throw, AGiraffeLetsGoOfAPenguinWhoHasNotYetReachedItsMouth) {
    ThrowingRange range;
    range.Place(ObstacleGiraffeHeadSpittle);
    // He is almost at rest, so the finish has to come from the giraffe letting go and not from his
    // own speed carrying him past.
    range.Launch({100, 845}, {-20, -20});
    ASSERT_TRUE(range.AwaitFinish());
    range.RunFor(0.5f);
    ExpectFreeAndInSight(range);
    // Launch and positionAtFinish count from the spot where the obstacle stands, but a transform
    // gives world positions, hence the subtraction from SPOT here and in other tests.
    EXPECT_LT(range.penguin->GetTransform()->Position().x, ThrowingRange::SPOT - 600);
}

TEST(Throw, AFlatHitOnTheCrownSlidesToItsEdgeAndFliesOn) {
    ThrowingRange range;
    range.Place(ObstacleTreeFoliage);
    range.Launch({300, 735}, {-1000, -50});
    // Waiting for the slide first proves that he did not simply bounce off. The finish then comes
    // at the far edge, at the height of the crown, and 0.3 s later he must have dropped more than
    // 50 below it, so he is really falling again.
    ASSERT_TRUE(range.RunUntil([&] { return range.penguin->CurrentFlyingCharacterState() == State::TreeSliding; }, 1));
    ASSERT_TRUE(range.AwaitFinish());
    EXPECT_NEAR(range.positionAtFinish.x, -350, 60);
    EXPECT_EQ(range.positionAtFinish.y, 730);
    range.RunFor(0.3f);
    EXPECT_EQ(range.penguin->CurrentFlyingCharacterState(), State::Flying);
    EXPECT_LT(range.penguin->GetTransform()->Position().y, 680);
}

TEST(Throw, TheGroundBouncesRollsOrStopsHim) {
    ThrowingRange range;
    // The first two rows have the same velocity and differ only in the height he falls from, 1000
    // or 100, so it is the speed of the impact that decides between bouncing and rolling. The
    // third falls from 1000 as well but is too slow along the ground to go on. In each case x
    // keeps 0.8 of itself: -1000 becomes -800.
    const struct {
        Vector2 velocity;
        State state;
    } cases[] = {{{-1000, -100}, State::Flying}, {{-1000, -100}, State::Rolling}, {{-100, -100}, State::BadStop}};
    for (const auto& c : cases) {
        range.Launch({0, c.state == State::Rolling ? 100.0f : 1000.0f}, c.velocity);
        const auto finish = range.AwaitFinish();
        ASSERT_TRUE(finish);
        EXPECT_EQ(finish->flyingStateAfterCollision, c.state);
        EXPECT_FLOAT_EQ(finish->neededVelocity.x, c.velocity.x * 0.8f);
        EXPECT_LE(finish->neededVelocity.y, 1265); // what rises to 400
    }
}

TEST(Throw, TheVultureCarriesHimOnAndClimbsBack) {
    ThrowingRange range;
    const Ref<GryfObstacle> vulture = LevelManager::Instance()->Gryf();
    for (const float speed : {800.0f, 3000.0f}) {
        // He starts below the vulture and climbs into it, once slowly at (-400, 800) and once fast
        // at (-1500, 3000).
        range.Launch({0, 1080}, {-speed / 2, speed});
        const auto finish = range.AwaitFinish();
        ASSERT_TRUE(finish);
        EXPECT_EQ(finish->collisionObjectType, Sky);
        EXPECT_LT(range.positionAtFinish.x, -2000);
        EXPECT_NEAR(range.positionAtFinish.y, vulture->FallDownPositionY() - 95, 40);
        EXPECT_EQ(range.penguin->CurrentFlyingCharacterState(), State::Flying);
        ExpectFreeAndInSight(range);

        // The second throw needs the bird idle again, so its climb is awaited. The rig must then
        // be back at exactly zero, or each ride would leave it a little further off.
        ASSERT_TRUE(range.RunUntil([&] { return vulture->CurrentGryfState() == GryfObstacle::GryfState::None; }, 2));
        EXPECT_EQ(vulture->GetTransform()->Find("Rig")->LocalPosition(), Vector3());
    }

    // The end of the level is turned into an offset from SPOT, as Launch expects. With only 3000
    // left to go the vulture does not take him, so the next thing he meets is the ground.
    const float end = LevelManager::Instance()->EndLevelPosition().x - ThrowingRange::SPOT;
    range.Launch({end + 3000, 1080}, {-300, 1000});
    EXPECT_EQ(range.AwaitFinish().value().collisionObjectType, Ground);
}

TEST(Throw, TheHoleTakesHimInHoweverHeComes) {
    // A steep fast dive, a plain drop, a fast roll, a roll from the far side and a crawl at 5 over
    // the rim: each must be caught once and end within 1 of the hole's middle.
    const std::pair<Vector2, Vector2> cases[] = {{{100, 200}, {-1500, -1800}},
                                                 {{0, 300}, {0, -1}},
                                                 {{260, 0}, {-2500, 0}},
                                                 {{-260, 0}, {600, 0}},
                                                 {{214, 0}, {-5, 0}}};
    for (const auto& [from, velocity] : cases) {
        SCOPED_TRACE(velocity.x);
        ThrowingRange range;
        const Ref<ObstacleGeneral> hole = range.Place(ObstacleHole);
        int inHoleCount = 0;
        HoleObstacle::OnCharacterInHole.Add([&] {
            ++inHoleCount;
            // The check runs while the event is being raised: by then he must already hang under
            // the hole.
            EXPECT_TRUE(range.penguin->GetTransform()->IsChildOf(hole->GetTransform()));
        });
        range.Launch(from, velocity);
        ASSERT_TRUE(range.AwaitFinish(2));
        EXPECT_EQ(inHoleCount, 1);
        EXPECT_NEAR(range.positionAtFinish.x, 0, 1);
        // Here he stays hidden at the finish, unlike after a throw, so ExpectFreeAndInSight would
        // not fit.
        EXPECT_FALSE(range.penguin->IsPenguinVisible());
    }
}

TEST(Throw, OnlyAnAnimalThatHeDidNotHitCountsAsFlownOver) {
    ThrowingRange range;
    int overflown = 0;
    FlyingCharacter::OnPlayerSuccessfullyOverflyObstacle.Add([&](Ref<ObstacleGeneral>) { ++overflown; });
    range.Place(ObstacleZebra);
    range.Launch({300, 900}, {-2000, 200});
    range.RunFor(1);
    EXPECT_EQ(overflown, 1);

    range.Place(ObstacleZebraGoodAss);
    range.Launch({280, 340}, DIVE * 3000);
    ASSERT_TRUE(range.AwaitFinish());
    range.RunFor(1);
    // He has to be well past the zebra, or the unchanged count would only mean that he had not
    // flown over it yet.
    EXPECT_LT(range.penguin->GetTransform()->Position().x, ThrowingRange::SPOT - 1000);
    EXPECT_EQ(overflown, 1);
}

TEST(Throw, CoinsBushesAndMeerkatsLeaveHisFlightAlone) {
    ThrowingRange range;
    const float coins = StatsManager::CommonStats().Coins();
    for (const ObjectType kind : {ObstacleCoin, FakeObstacleBush, FakeObstacleMeerkat}) {
        const Ref<ObstacleGeneral> obstacle = range.Place(kind);
        range.Launch({250, 70}, {-2000, 100});
        // In 0.2 s at 2000 he goes from 250 to -150, right across the object, without a finish.
        EXPECT_FALSE(range.AwaitFinish(0.2f)) << EnumName(kind);
        EXPECT_EQ(range.penguin->FlyingVelocity().x, -2000);
        // Only the coin is used up by the touch; the bush and the meerkat stay on the track, the
        // meerkat in hiding.
        EXPECT_EQ(obstacle->PoolableInfo()->InPool(), kind == ObstacleCoin);
        if (kind == FakeObstacleMeerkat) {
            EXPECT_FALSE(obstacle.As<MeerkatObstacle>()->IsMeerkatShowed());
        }
    }
    // The count is compared with the one taken at the start, because the stats may already hold
    // coins.
    EXPECT_EQ(StatsManager::CommonStats().Coins(), coins + 1);
}

TEST(Throw, TheEndPalmStopsAPenguinAtAnyHeightAndIsAPlainPalmAgainAfterwards) {
    ThrowingRange range;
    range.Place(ObstaclePalm)->SetIsEndLevelObstacle(true);
    range.Launch({300, 1500}, {-2000, 0});
    EXPECT_EQ(range.AwaitFinish().value().collisionObjectType, EndLevel);
    EXPECT_GT(range.velocityAtFinish.x, 0);
    // At 1500 he was stopped far above this height, so a top at 900 shows that placing the palm
    // again took back the stretched collider along with the end-level role.
    EXPECT_EQ(range.Place(ObstaclePalm)->ColliderByType(EndLevel)->WorldBounds().Max().y, 900);
}

// Its delayed calls are cancelled: the hole's hand-back, the crown's, and the start of the goo's carrier.
TEST(Throw, APooledObstacleForgetsWhatItWasAboutToDo) {
    {
        ThrowingRange range;
        const Ref<ObstacleGeneral> hole = range.Place(ObstacleHole);
        bool isFalling = false;
        HoleObstacle::OnCharacterCollisedWithHole.Add([&] { isFalling = true; });
        range.Launch({0, 200}, {0, -500});
        // The removal must fall between the collision and the hand-back, so the test waits for the
        // event that marks the catch. Removing earlier would leave nothing to cancel, and later
        // the finish would already have come.
        ASSERT_TRUE(range.RunUntil([&] { return isFalling; }, 1));
        hole->Owner()->SetActive(false); // as the follower leaves most of a level
        range.Remove();
        EXPECT_FALSE(range.AwaitFinish(1.5f));
    }
    {
        ThrowingRange range;
        range.Place(ObstacleTreeFoliage);
        range.Launch({300, 735}, {-1000, -50});
        ASSERT_TRUE(
            range.RunUntil([&] { return range.penguin->CurrentFlyingCharacterState() == State::TreeSliding; }, 1));
        range.Remove();
        EXPECT_FALSE(range.AwaitFinish(1.5f));
    }
    {
        ThrowingRange range;
        bool isCaught = false;
        ObstacleGeneral::OnStartCollideAnimation.Add([&](const auto&, ObjectType) { isCaught = true; });
        const Ref<ObstacleGeneral> goo = range.Place(ObstacleVenom);
        range.Launch({60, 120}, {-600, -800});
        ASSERT_TRUE(range.RunUntil([&] { return isCaught; }, 1));
        range.Remove();
        range.penguin->Owner()->SetActive(false); // so that nothing catches him again
        // The pool must give out the very same puddle, since a different one would have no pending
        // call to forget. Its carrier is then watched for 0.5 s and may not move at all.
        ASSERT_EQ(range.Place(ObstacleVenom), goo);
        const Vector3 carrier = goo->GetTransform()->Find("Bone")->Position();
        range.RunFor(0.5f);
        EXPECT_EQ(goo->GetTransform()->Find("Bone")->Position(), carrier);
    }
}

TEST(Throw, AReusedPuddleStartsFresh) {
    ThrowingRange range;
    const Ref<ObstacleGeneral> puddle = range.Place(ObstacleVenom);
    // Taken before the throw, as the border of an unused puddle. The constant-velocity flag is set
    // by hand so that there is something to reset on reuse.
    const float border = puddle->LeftBorderOffset();
    puddle->SetIsConstantVelocity(true);
    range.Launch({60, 120}, {-600, -800});
    ASSERT_TRUE(range.AwaitFinish());

    ASSERT_EQ(range.Place(ObstacleVenom), puddle);
    EXPECT_EQ(puddle->LeftBorderOffset(), border);
    EXPECT_FALSE(puddle->IsConstantVelocity());
}

// The penguin is still inside his own hit loop when the obstacle decides.
TEST(Throw, ABounceIsHandedBackOnTheNextTick) {
    ThrowingRange range;
    int finishes = 0;
    ObstacleGeneral::OnFinishCollideAnimation.Add([&](const FinishCollideAnimationSettings&) { ++finishes; });
    const Ref<ObstacleGeneral> hippo = range.Place(ObstacleHippoHead);
    const CollisionWithObstacleInfo hit{{{}, hippo->ColliderByType(ObstacleHippoHead)}, {-1500, -900}, State::Flying};
    // The obstacle is called directly, as the penguin's hit loop would do it: first the outcome is
    // worked out, then Collide is given it. The finish may not be raised inside that call, only by
    // the tick that follows.
    hippo->Collide(hippo->RecalculateFlyingVelocity(hit));
    EXPECT_EQ(finishes, 0);
    range.Tick();
    EXPECT_EQ(finishes, 1);
}

TEST(Throw, UpgradesScaleAnOutcomeOnceTwiceOrNotAtAll) {
    ThrowingRange range(1000);
    const float multiplier = UpgradeManager::Instance()->ObstaclesVeloctyMultiplier().x;
    // With a multiplier of 1, scaling once, twice or not at all would give the same numbers. At
    // 1.2 the hippo's -1700 becomes -2040, the zebra's -1450 becomes -2088, and the palm's rebound
    // stays at 600.
    ASSERT_GT(multiplier, 1);
    const std::pair<ObjectType, float> cases[] = {{ObstacleHippoHead, -1700 * multiplier},
                                                  {ObstacleZebraGoodAss, -1450 * multiplier * multiplier},
                                                  {ObstacleElephantAssGood, -1600 * multiplier * multiplier},
                                                  {ObstaclePalmTrunk, 600}};
    for (const auto& [part, speed] : cases) {
        const Ref<ObstacleGeneral> obstacle = range.Place(part);
        // No flight is needed, since the outcome depends on the part and the hit alone. Collide is
        // not called either, so the obstacle does not start its animation.
        const CollisionWithObstacleInfo hit{{{}, obstacle->ColliderByType(part)}, {-3000, -1000}, State::Flying};
        EXPECT_FLOAT_EQ(obstacle->RecalculateFlyingVelocity(hit).OutParams.Velocity.x, speed) << EnumName(part);
    }
}
