/*
 * Checks obstacle rules without flying a whole level: rebound scaling, the ranking of box sides,
 * the choice of leg kick, the capture tween and template validation. The first two call static
 * functions of ObstacleGeneral with plain numbers. The others build a TestWorld, which spawns
 * components from short text descriptions or validates a real template after one change. Each test
 * owns its world, so nothing carries over between them. The expected values sit on the borders of
 * each rule, so moving a limit or swapping a strict comparison makes a case fail.
 */
#include "engine/physics/Collider2D.h"
#include "obstacles/animals/ZebraObstacle.h"
#include "obstacles/capture/CustomTweenerSettings.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::Contains;
using testing::HasSubstr;

TEST(ObstacleRules, AReboundIsScaledByDirectionAndHeldBetweenItsLimits) {
    // The sign of the incoming x picks the pair of factor and minimum: the first pair when he
    // moves left, the second when right or straight down. The last pair caps the size of each
    // component and the sign is kept. Going left, -200 doubles to -400, -450 would be -900 but
    // stops at -600, and -20 gives -40, which is raised to -100. A zero component becomes the
    // positive minimum.
    const ObstacleGeneral::FactorSettings factors{{2, 1}, {100, 0}, {0.5f, 1}, {10, 50}, {600, 700}};
    const struct {
        Vector2 in, out, expected;
    } cases[] = {{{-1, 0}, {-200, 300}, {-400, 300}},
                 {{-1, 0}, {-450, -900}, {-600, -700}},
                 {{-1, 0}, {-20, 0}, {-100, 0}},
                 {{1, 0}, {-200, -20}, {-100, -50}},
                 {{0, -1}, {0, 0}, {10, 50}}};
    for (const auto& c : cases)
        EXPECT_EQ(ObstacleGeneral::SimpleClampVelocity(c.in, c.out, factors), c.expected) << c.out.x;
}

TEST(ObstacleRules, ACornerCountsAsASideBeforeItCountsAsTheTop) {
    using enum ObstacleGeneral::CollisionSide;
    TestWorld world;
    const auto box = world.Spawn<BoxCollider2D>("BoxCollider2D: {size: [200, 100]}");
    // Sides come back nearest first. The point (100, 50) lies at distance 0 from both right and
    // top, and the tie goes to the side; (-60, -45) is 5 from the bottom, 40 from the left, 95
    // from the top and 160 from the right.
    EXPECT_EQ(ObstacleGeneral::CollisionsPositionByPosition(*box, {100, 50}), (std::array{Right, Top, Bottom, Left}));
    EXPECT_EQ(ObstacleGeneral::CollisionsPositionByPosition(*box, {-60, -45}), (std::array{Bottom, Left, Top, Right}));
}

TEST(ObstacleRules, LegsKickWithTheFirstListedKickThatFits) {
    TestWorld world;
    const auto legs = world.Spawn<ZebraLegsChechker>(R"(
ZebraLegsChechker:
  legsAnimations:
    - {dot: Near, animationsSettings: {LegsBit: 100}}
    - {dot: Far, animationsSettings: {LegsBitBack: 200}}
/Near: {position: [10, 0]}
/Far: {position: [50, 0]})");
    // A kick fits if its dot lies strictly to the right of the given x and the size of the speed
    // is strictly below its limit. Both kicks fit at 99, so list order decides; at 100 only the
    // second is left, and at x 10 the near dot no longer counts.
    EXPECT_EQ(legs->AnimationTypeByPenguinSettings(0, -99), ZebraAnimation::LegsBit);
    EXPECT_EQ(legs->AnimationTypeByPenguinSettings(0, 100), ZebraAnimation::LegsBitBack);
    EXPECT_EQ(legs->AnimationTypeByPenguinSettings(10, 0), ZebraAnimation::LegsBitBack);
    EXPECT_FALSE(legs->AnimationTypeByPenguinSettings(50, 0));
    EXPECT_FALSE(legs->AnimationTypeByPenguinSettings(0, -200));
}

TEST(ObstacleRules, EachCaptureTakesItsOwnDurationAndFollowsAMovingGrip) {
    TestWorld world;
    const Ref<Transform> grip = SceneObject::Create("Grip")->GetTransform();
    ObstacleAnimationCollisionSettings settings;
    settings.SetPenguinParentTransform(grip);

    for (const auto& [duration, steps] : {std::pair{0.5f, 3}, {0.0f, 1}, {0.3f, 2}}) {
        const Ref<Transform> penguin = SceneObject::Create("Penguin")->GetTransform();
        settings.SetComeDuration(duration);
        std::optional<CustomTweenerSettings> capture;
        // The callback empties the optional from inside Step, so the tween must not touch itself
        // after calling it. That also ends the loop: with steps of 0.2 s, 0.5 s takes three, 0.3 s
        // two, and a zero duration still needs one. The cap of 10 keeps a tween that never
        // finishes from hanging the test.
        capture.emplace(settings, penguin, penguin, [&](const CustomTweenerSettings&) { capture.reset(); });
        int taken = 0;
        for (; capture && taken < 10; ++taken) {
            grip->SetPosition(grip->Position() + Vector3{100, 0, 0});
            capture->Step(0.2f);
        }
        EXPECT_EQ(taken, steps);
        EXPECT_EQ(penguin->Parent(), grip);
        EXPECT_EQ(penguin->Position(), grip->Position());
    }
}

TEST(ObstacleRules, ValidationRejectsWhatWouldStrandAThrow) {
    const struct {
        const char* base;
        const char* change;
        const char* error;
    } cases[] = {
        {"Zebra", "ZebraObstacleAnimationCache: {animationByType: {AssCollision: Idle}}", "must send Spittle"},
        {"Zebra", "ZebraObstacle: {goodAssSettings: {comeDuration: 0.45}}", "sends Spittle at 0.42 s"},
        {"Zebra", "ZebraObstacleAnimationCache: {animationByType: {LegsBit: Gallop}}", "no clip Gallop"},
        {"Elephant", "ElephantObstacleAnimationCache: {animationByType: {TrunkKick: Idle}}", "must send TrunkKick"},
        {"Giraffe", "GiraffeObstacleAnimationCache: {animationsEventSettings: {ChangeLayerOriginal: Back}}",
         "must send Back"},
        {"Elephant", "ElephantObstacleAnimationCache: {animationsEventSettings: {Fart: Toot}}", "no event Toot"},
        {"Snake", "SnakeObstacle: {factorSettings: {}}", "ObstacleSnake has no factors"},
        {"Snake", "/Leave: {ObstacleAnchorsContainer: {anchors: []}}", "no anchor to leave from"},
        {"Vulture", "GryfObstacle: {gryfSpeed: -1000}", "gryfSpeed must be positive"},
        {"Vulture", "GryfObstacle: {gryfStartAnimationSettings: {characterState: Flying}}", "GryfFlying"},
        {"Vulture", "/Sky: {TweenPosition: {}}, GryfObstacle: {positionTweener: Sky}", "must stay up"},
    };
    for (const auto& c : cases) {
        TestWorld world;
        EXPECT_THAT(world.ValidateChanged(std::string("templates/obstacles/") + c.base, c.change),
                    Contains(HasSubstr(c.error)))
            << c.change;
    }

    // By then the colliders are back, and the penguin would be caught again.
    TestWorld world;
    // This is the late limit, where the 0.45 s capture above tests the early one: there Spittle at
    // 0.42 s comes before the penguin has arrived, here 0.6 s is too long after the catch.
    world.Define("rigs/late", R"(class: Rig
art: [zebra]
bones: {tail: [root, 0, 0]}
clips:
  AssCollision: {length: 1, events: {0.1: ComeInAss, 0.6: Spittle}}
  LegsBit: {length: 1, events: {0.2: LegsBit}})");
    EXPECT_THAT(world.ValidateChanged("templates/obstacles/Zebra", "/Rig: {Skeleton: {rig: rigs/late}}"),
                Contains(HasSubstr("sends Spittle at 0.6 s")));
}
