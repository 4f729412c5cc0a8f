/*
 * Plays whole throws with both controls, from the touch to the penguin's rest. FlightGame supplies
 * the finger, the kicks and the states; the helpers here turn velocities into angles, read the
 * aiming dots and compare points with the arc that a kick must follow. Most tests clear the track
 * first, so that the ground alone shapes the flight. The order within a throw matters: the arrow
 * or the pull is set up, the aim is read while it is still held, and the kick is awaited before
 * its velocity is used.
 */
#include "engine/host/Screen.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/time/Time.h"
#include "flight/FlightGame.h"
#include "flight/aiming/TrajectoryDrawer.h"
#include "flight/animation/BeatingCharacterAnimationCache.h"
#include "flight/camera/CameraController.h"
#include "progression/bats/BitManager.h"
#include "progression/stats/StatsManager.h"
#include "progression/upgrades/UpgradeInfo.h"
#include "progression/upgrades/UpgradeManager.h"
#include "ui/sprites/spxSprite.h"

#include <cmath>
#include <gmock/gmock.h>

using namespace engine;
using State = FlyingCharacterState;

namespace {

// Counted from the right, so a kick up and to the left lies between 90 and 180.
float Degrees(Vector2 velocity) {
    return SignedAngle({1, 0}, velocity);
}

// As points of the penguin's origin.
std::vector<Vector3> VisibleDots(const TrajectoryDrawer& drawer) {
    std::vector<Vector3> points;
    // Unused dots stay in the list, switched off or faded to nothing. The shown ones sit 55 above
    // the origin of the penguin, which is taken off again here.
    for (const Ref<spxSprite>& dot : drawer.CurrentDots())
        if (dot->Owner()->IsActiveInHierarchy() && dot->GetColor().a > 0)
            points.push_back(dot->GetTransform()->Position() - Vector3(0, 55, 0));
    return points;
}

// Of a kick from the origin.
void ExpectOnArc(const std::vector<Vector3>& points, Vector2 velocity) {
    // An empty list would satisfy the loop below, so a minimum number of points comes first.
    EXPECT_GT(points.size(), 10u);
    for (const Vector3 point : points) {
        // The horizontal speed is constant, so x gives the time. The 1000 is half of the gravity
        // of 2000: a kick of (-1000, 1000) is at x = -500 after 0.5 s, at a height of 500 - 250 =
        // 250. The horizontal speed must not be 0.
        const float time = point.x / velocity.x;
        EXPECT_NEAR(point.y, velocity.y * time - 1000 * time * time, 0.5f) << point.x;
    }
}

// Until the shot is over, checking that the camera keeps up.
void ExpectBounceRollSlideAndStop(FlightGame& game) {
    // He is already flying when the list is emptied, so a Flying at its front has been announced
    // anew.
    game.states.clear();
    float leftmostOnScreen = Screen::Size().x;
    int bounces = 0;
    float fall = 0;
    EXPECT_TRUE(game.RunUntil([&] {
        leftmostOnScreen = std::min(leftmostOnScreen, CameraController::WorldToScreenPoint(game.Position()).x);
        const float rise = game.Penguin()->FlyingVelocity().y;
        // A bounce is a fall on the last tick and a rise on this one, still in the air. The last
        // tick's speed is therefore stored after the comparison.
        bounces += fall < 0 && rise > 0 && game.Penguin()->CurrentFlyingCharacterState() == State::Flying ? 1 : 0;
        fall = rise;
        return game.Penguin()->CurrentFlyingCharacterState() == State::Result;
    }));
    EXPECT_GT(leftmostOnScreen, 0.65f * Screen::Size().x - 20); // less the shake
    EXPECT_GE(bounces, 1);
    EXPECT_EQ(game.states.front(), State::Flying);
    // Repeated announcements of one state are merged, which leaves the order of the phases however
    // often he bounced.
    game.states.erase(std::unique(game.states.begin(), game.states.end()), game.states.end());
    EXPECT_THAT(game.states, testing::ElementsAre(State::Flying, State::Rolling, State::Sliding, State::Result));
    EXPECT_LT(game.Position().x, -2000);
    EXPECT_EQ(game.Position().y, 0);
}

} // namespace

TEST(Throw, TheArrowKicksAtFullForceWhereItIsStopped) {
    FlightGame game(ControlType::SimpleArrow, {.upgradeLevel = 10});
    game.player.StartMatch();
    game.ClearTrack();
    game.StopArrowAt(120);

    ASSERT_EQ(game.kicks.size(), 1u);
    EXPECT_NEAR(Degrees(game.kicks[0]), 120, 3);
    EXPECT_NEAR(game.kicks[0].Length(), UpgradeManager::Instance()->KickVelocity(), 1);
    ExpectBounceRollSlideAndStop(game);
}

TEST(Throw, ThePenguinLeavesOnTheBeatOfTheSwingAndNotOnTheTouch) {
    FlightGame game(ControlType::SimpleArrow);
    game.player.StartMatch();
    game.ClearTrack();
    // Frame numbers, with 0 for not seen yet. If neither beat nor kick came, their equality would
    // hold, but the last comparison would fail.
    std::int64_t touch = 0, beat = 0, kick = 0;
    game.Bear()->GetComponentInChildren<Skeleton>()->OnEvent.Add([&](const TrackEntry&, const ClipEvent& event) {
        if (event.name == "Beat")
            beat = Time::FrameCount();
    });
    BeatingCharacter::OnBeat.Add([&](Vector2) { kick = Time::FrameCount(); });
    // Keeps the first touch and ignores later ones.
    BeatingCharacter::OnTouchBegin.Add([&] { touch = touch ? touch : Time::FrameCount(); });
    game.StopArrowAt(140);

    EXPECT_GT(touch, 0);
    EXPECT_EQ(kick, beat);
    EXPECT_GT(beat, touch + 5); // the swing takes a moment to come round
}

TEST(Throw, AStandstillOfTimeMovesNothing) {
    FlightGame game(ControlType::SimpleArrow, {.upgradeLevel = 10});
    game.player.StartMatch();
    game.ClearTrack();
    game.StopArrowAt(120);
    // The three moving states are stopped one after another within the same shot.
    for (const State state : {State::Flying, State::Rolling, State::Sliding}) {
        ASSERT_TRUE(game.RunUntil([&] { return game.Penguin()->CurrentFlyingCharacterState() == state; }));
        const Vector3 before = game.Position();
        Time::SetTimeScale(0);
        game.Tick(3);
        EXPECT_EQ(game.Position(), before) << EnumName(state);
        // A step of no length must not be divided by, which would leave the speed infinite or not
        // a number.
        EXPECT_TRUE(std::isfinite(game.Penguin()->FlyingVelocity().x)) << EnumName(state);
        // Time has to run again before the loop waits for the next state, or that state would
        // never come.
        Time::SetTimeScale(1);
    }
    EXPECT_TRUE(game.RunUntil([&] { return game.Penguin()->CurrentFlyingCharacterState() == State::Result; }));
}

TEST(Throw, TheSlingshotKicksAlongItsDotsAndThePredictedPath) {
    FlightGame game(ControlType::ParabolicTrajectory, {.upgradeLevel = 10});
    game.player.WaitForMenu();
    game.ClearTrack();
    game.Pull({300, -400});
    // Read while the slingshot is still drawn, for comparison with the kick that the release
    // brings.
    const std::vector<Vector3> dots = VisibleDots(*game.Bear()->CurrentKickController().As<TrajectoryDrawer>());
    game.Release(FlightGame::FINGER + Vector2(300, -400));
    ASSERT_TRUE(game.AwaitKick());

    const Vector2 velocity = game.kicks[0];
    // The kick goes against the pull: (300, -400) sends him along (-300, 400), which is 180 -
    // 53.13 degrees.
    EXPECT_NEAR(Degrees(velocity), 126.87f, 0.01f);
    ExpectOnArc(dots, velocity);
    ExpectOnArc(game.Penguin()->PredictedCharacterPositions(), velocity);
    std::vector<Vector3> flown;
    // Back at the height of the kick he would fall as fast as he rose. Stopping at 0.8 of that
    // keeps the first bounce out of the recorded points.
    while (game.Penguin()->FlyingVelocity().y > -0.8f * velocity.y) {
        game.Tick();
        flown.push_back(game.Position());
    }
    ExpectOnArc(flown, velocity);
    ExpectBounceRollSlideAndStop(game);
}

// The hand track's time is the wind-up. A full pull makes him strain, and held long enough brings on the gag.
TEST(Throw, TheBearWindsUpAsFarAsHeIsPulled) {
    using Animations = BeatingCharacterAnimationCache;
    FlightGame game(ControlType::ParabolicTrajectory);
    game.player.StartMatch();
    game.ClearTrack();
    const Ref<Skeleton> body = game.Bear()->GetComponentInChildren<Skeleton>();
    game.Pull({150, -150});
    game.RunFor(0.3f);
    // At half a pull the hand has moved part of the way, and the straining has not begun.
    ASSERT_TRUE(body->Current(Animations::FORCE_TRACK));
    const float half = body->Current(Animations::FORCE_TRACK)->time;
    EXPECT_GT(half, 0);
    EXPECT_LT(half, 0.9f);
    EXPECT_FALSE(body->Current(Animations::VIBRATION_TRACK));

    game.Move(FlightGame::FINGER + Vector2(1000, 0));
    game.RunFor(1); // it eases towards the pull
    EXPECT_NEAR(body->Current(Animations::FORCE_TRACK)->time, 1, 0.01f);
    ASSERT_TRUE(body->Current(Animations::VIBRATION_TRACK));
    EXPECT_EQ(body->Current(Animations::VIBRATION_TRACK)->clip->Name(), "AimIdleGolfFullForce");
    const Ref<Transform> gag = game.Bear()->GetTransform()->Find("Body/GagAnchor");
    // The strain shows at once, but the gag needs the pull to be held for longer.
    EXPECT_THAT(gag->Children(), testing::IsEmpty());
    game.RunFor(3);
    EXPECT_THAT(gag->Children(), testing::SizeIs(1));

    game.Release(FlightGame::FINGER + Vector2(1000, 0));
    ASSERT_TRUE(game.AwaitKick());
    // The kick takes the wind-up off its track.
    EXPECT_FALSE(body->Current(Animations::FORCE_TRACK));
}

TEST(Throw, TheSlingshotKeepsToItsQuarterAndIgnoresAShortPull) {
    FlightGame game(ControlType::ParabolicTrajectory);
    game.player.WaitForMenu();
    const struct {
        Vector2 pull;
        float angle;
        float forceFactor;
        bool isEnough;
    } cases[] = {
        {{6, -8}, 0, 0, false},         {{72, -96}, 126.87f, 0.275f, true}, {{60, -80}, 126.87f, 0.225f, false},
        {{-300, -210}, 90, 0.5f, true}, {{210, 300}, 180, 0.5f, true},      {{-210, 100}, 180, -0.55f, false},
        {{1000, 0}, 180, 1, true},
    };
    game.Press(FlightGame::FINGER);
    // One touch serves for all rows, and the aim must follow the finger without memory of the row
    // before.
    for (const auto& c : cases) {
        game.Move(FlightGame::FINGER + c.pull);
        game.Tick();
        const KickController::BeatParams aim = game.Bear()->CurrentBeatParams();
        EXPECT_NEAR(aim.angle, c.angle, 0.01f) << c.pull.x;
        EXPECT_NEAR(aim.forceFactor, c.forceFactor, 0.001f) << c.pull.x;
        EXPECT_EQ(aim.isEnought, c.isEnough) << c.pull.x;
    }
    game.Move(FlightGame::FINGER + Vector2(40, -40));
    game.Tick();
    game.Release(FlightGame::FINGER + Vector2(40, -40));
    EXPECT_FALSE(game.AwaitKick());

    game.RunFor(1); // the splash takes no touches while it fades
    game.Sling({200, -200});
    EXPECT_TRUE(game.AwaitKick());
}

TEST(Throw, AnIdealKickIsSnappedCountedAndSlowsTimeForAMoment) {
    FlightGame game(ControlType::SimpleArrow);
    game.player.StartMatch();
    ASSERT_TRUE(game.Bear()->CurrentKickController()->IsShowedIdeal());
    const KickController::BeatParams ideal = game.Bear()->CurrentKickController()->IdealParams();
    // Three degrees beside the ideal, which is close enough to be snapped.
    game.StopArrowAt(ideal.angle + 3);

    // Exactly the ideal velocity, not one near it.
    EXPECT_THAT(game.kicks, testing::ElementsAre(ideal.Velocity()));
    EXPECT_EQ(StatsManager::GameStats().IdealKickCount, 1);
    EXPECT_TRUE(game.RunUntil([] { return Time::TimeScale() < 1; }, 0.2f));
    EXPECT_TRUE(game.RunUntil([] { return Time::TimeScale() == 1; }, 1));
}

TEST(Throw, WithNothingInReachThereIsNoIdealAndTheArrowStillSwings) {
    FlightGame game(ControlType::SimpleArrow);
    game.player.StartMatch();
    // Remembered while the obstacles are still there, since there is no ideal to ask for later.
    const float oldIdeal = game.Bear()->CurrentKickController()->IdealParams().angle;
    game.ClearTrack();
    game.StopArrowAt(110);
    game.player.WaitForStop();
    game.player.WaitForAim();

    EXPECT_FALSE(game.Bear()->CurrentKickController()->IsShowedIdeal());
    // The old angle is hit once more and must no longer count. That the arrow gets there at all
    // shows that it still swings.
    game.StopArrowAt(oldIdeal);
    EXPECT_EQ(StatsManager::GameStats().IdealKickCount, 0);
}

TEST(Throw, TheTouchThatSkipsTheBearsReturnIsNoKick) {
    FlightGame game(ControlType::SimpleArrow);
    game.player.StartMatch();
    game.ClearTrack();
    game.StopArrowAt(130);
    game.player.WaitForStop();
    ASSERT_TRUE(game.RunUntil([&] { return game.Bear()->IsAllowedToPlay(); }));
    // Touches are taken already, although the bear is still on his way.
    ASSERT_EQ(game.Bear()->CurrentState(), BeatingCharacter::BeatingCharacterState::AppearAfterHit);

    game.Tap(FlightGame::FINGER);
    EXPECT_FALSE(game.AwaitKick());
    // The first tap puts him beside the penguin at once, and the second is the one that kicks.
    EXPECT_EQ(game.Bear()->GetTransform()->Position().x, game.Position().x);
    game.Tap(FlightGame::FINGER);
    EXPECT_TRUE(game.AwaitKick());
}

TEST(Throw, AnUpgradeBoughtInTheMenuAndTheBatsBoosterReachTheKick) {
    FlightGame game(ControlType::SimpleArrow);
    game.player.WaitForMenu();
    // The upgrade is compared with this old force and the booster with the new velocity, so either
    // going missing is noticed by itself.
    const float before = game.Bear()->CurrentKickController()->MaxForce();
    UpgradeManager::Instance()->GetUpgradeInfo(UpgradeType::BeatForce)->UpgradeLevel();
    BitManager::Instance()->SetCurrentBitType(BitType::Toucan); // four per cent stronger
    game.player.StartMatch();
    EXPECT_GT(UpgradeManager::Instance()->KickVelocity(), before);
    EXPECT_FLOAT_EQ(game.Bear()->CurrentKickController()->MaxForce(),
                    UpgradeManager::Instance()->KickVelocity() * 1.04f);
}

TEST(Throw, TheGuideShowsTheKickThatAnAimOnItBecomes) {
    FlightGame game(ControlType::ParabolicTrajectory, {.upgradeLevel = 10});
    game.player.StartMatch();
    const auto slingshot = game.Bear()->CurrentKickController().As<TrajectoryDrawer>();
    slingshot->SetSettingsInIdealPart(true, 5, 1);
    // The pull points away from the wanted kick, three degrees beside the ideal and 300 long.
    const Vector2 pull = -Direction(slingshot->IdealParams().angle + 3) * 300;
    game.Pull(pull);
    EXPECT_TRUE(slingshot->TutorialDrawer()->IsActiveDots());
    // The guide takes the place of the slingshot's own dots, so that a single arc is shown.
    EXPECT_TRUE(VisibleDots(*slingshot).empty());
    const std::vector<Vector3> guide = VisibleDots(*slingshot->TutorialDrawer());
    game.Release(FlightGame::FINGER + pull);

    ASSERT_TRUE(game.AwaitKick());
    ExpectOnArc(guide, game.kicks[0]);
}
