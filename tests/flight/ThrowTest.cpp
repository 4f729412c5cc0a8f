#include "engine/host/Screen.h"
#include "engine/time/Time.h"
#include "flight/FlightGame.h"
#include "flight/aiming/TrajectoryDrawer.h"
#include "flight/camera/CameraController.h"
#include "progression/stats/StatsManager.h"
#include "progression/upgrades/UpgradeManager.h"
#include "ui/sprites/spxSprite.h"

#include <gmock/gmock.h>

using namespace engine;
using State = FlyingCharacterState;

namespace {

float Degrees(Vector2 velocity) {
    return SignedAngle({1, 0}, velocity);
}

// Until the shot is over, checking that the camera keeps up.
void ExpectBounceRollSlideAndStop(FlightGame& game) {
    game.states.clear();
    float leftmostOnScreen = Screen::Size().x;
    EXPECT_TRUE(game.RunUntil([&] {
        leftmostOnScreen = std::min(leftmostOnScreen, CameraController::WorldToScreenPoint(game.Position()).x);
        return game.Penguin()->CurrentFlyingCharacterState() == State::Result;
    }));
    EXPECT_GT(leftmostOnScreen, 0.65f * Screen::Size().x - 20); // less the shake
    EXPECT_EQ(game.states.front(), State::Flying);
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

TEST(Throw, TheSlingshotKicksAlongItsDotsAndThePredictedPath) {
    FlightGame game(ControlType::ParabolicTrajectory, {.upgradeLevel = 10});
    game.player.WaitForMenu();
    game.ClearTrack();
    game.Pull({300, -400});
    std::vector<Vector3> dots;
    for (const Ref<spxSprite>& dot : game.Bear()->CurrentKickController().As<TrajectoryDrawer>()->CurrentDots())
        if (dot->Owner()->IsActiveInHierarchy() && dot->GetColor().a > 0)
            dots.push_back(dot->GetTransform()->Position() - Vector3(0, 55, 0));
    game.Release(FlightGame::FINGER + Vector2(300, -400));
    ASSERT_TRUE(game.AwaitKick());

    const Vector2 velocity = game.kicks[0];
    EXPECT_NEAR(Degrees(velocity), 126.87f, 0.01f);
    const auto heightAt = [&](float x) {
        return velocity.y * x / velocity.x - 1000 * x * x / (velocity.x * velocity.x);
    };
    EXPECT_GT(dots.size(), 10u);
    for (const Vector3 dot : dots)
        EXPECT_NEAR(dot.y, heightAt(dot.x), 0.5f);
    for (const Vector3 point : game.Penguin()->PredictedCharacterPositions())
        EXPECT_NEAR(point.y, heightAt(point.x), 0.5f);
    while (game.Penguin()->FlyingVelocity().y > -0.8f * velocity.y) {
        game.Tick();
        ASSERT_NEAR(game.Position().y, heightAt(game.Position().x), 0.5f);
    }
    ExpectBounceRollSlideAndStop(game);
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

    game.Sling({200, -200});
    EXPECT_TRUE(game.AwaitKick());
}

TEST(Throw, AnIdealKickIsSnappedCountedAndSlowsTimeForAMoment) {
    FlightGame game(ControlType::SimpleArrow);
    game.player.StartMatch();
    ASSERT_TRUE(game.Bear()->CurrentKickController()->IsShowedIdeal());
    const KickController::BeatParams ideal = game.Bear()->CurrentKickController()->IdealParams();
    game.StopArrowAt(ideal.angle + 3);

    EXPECT_THAT(game.kicks, testing::ElementsAre(ideal.Velocity()));
    EXPECT_EQ(StatsManager::GameStats().IdealKickCount, 1);
    EXPECT_TRUE(game.RunUntil([] { return Time::TimeScale() < 1; }, 0.2f));
    EXPECT_TRUE(game.RunUntil([] { return Time::TimeScale() == 1; }, 1));
}

TEST(Throw, WithNothingInReachThereIsNoIdealAndTheArrowStillSwings) {
    FlightGame game(ControlType::SimpleArrow);
    game.player.StartMatch();
    const float oldIdeal = game.Bear()->CurrentKickController()->IdealParams().angle;
    game.ClearTrack();
    game.StopArrowAt(110);
    game.player.WaitForStop();
    game.player.WaitForAim();

    EXPECT_FALSE(game.Bear()->CurrentKickController()->IsShowedIdeal());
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
    ASSERT_EQ(game.Bear()->CurrentState(), BeatingCharacter::BeatingCharacterState::AppearAfterHit);

    game.Tap(FlightGame::FINGER);
    EXPECT_FALSE(game.AwaitKick());
    EXPECT_EQ(game.Bear()->GetTransform()->Position().x, game.Position().x);
    game.Tap(FlightGame::FINGER);
    EXPECT_TRUE(game.AwaitKick());
}

TEST(Throw, AnUpgradeBoughtInTheMenuReachesTheKick) {
    FlightGame game(ControlType::SimpleArrow);
    game.player.WaitForMenu();
    const float before = game.Bear()->CurrentKickController()->MaxForce();
    CustomPlayerPrefs::SetInt("BeatForce", 10);
    game.player.StartMatch();
    EXPECT_GT(game.Bear()->CurrentKickController()->MaxForce(), before);
}
