/*
 * Plays the part of an obstacle that has finished with the penguin and checks what he does with
 * the record it hands back. The fixture brings him into the air over a cleared track; a test then
 * edits the shared record, raises the obstacles' event through Send and reads his position,
 * velocity, state or announcements. Since the record keeps its values between sends, a later step
 * in a test builds on the earlier ones. The last test stands apart and drives a tutorial roll
 * directly.
 */
#include "flight/FlightGame.h"
#include "flight/camera/CameraController.h"
#include "flight/collision/FinishCollideAnimationSettings.h"

#include <gmock/gmock.h>

using namespace engine;
using State = FlyingCharacterState;

// A penguin high in the air over an empty track, handed back by obstacles that the test plays.
class HandBack : public testing::Test {
protected:
    // The track is cleared before the kick, so that no real obstacle hands him back first. After
    // 0.4 s he is still rising or falling freely in the Flying state.
    HandBack() {
        game.player.StartMatch();
        game.ClearTrack();
        game.player.Kick({70});
        game.RunFor(0.4f);
    }

    void Send() const { ObstacleGeneral::OnFinishCollideAnimation.Raise(record); }

    FlightGame game;
    FinishCollideAnimationSettings record{.collisionObjectType = ObjectType::ObstacleSnake,
                                          .neededVelocity = {-600, 0},
                                          .flyingStateAfterCollision = State::Flying,
                                          .colliderAffectType = CollisionAffectType::AfterPositiveObstacle};
};

TEST_F(HandBack, MovesThePenguinOnlyWhenAskedAndToldWhere) {
    const Vector3 start = game.Position();
    const Vector3 target = start + Vector3(-90, 180, 0);
    record.neededPosition = target;
    Send();
    // Without a teleport flag the needed position is ignored: the new path starts where he is.
    EXPECT_EQ(game.Penguin()->PredictedCharacterPositions().front(), start);

    record.isNeedTeleport = record.isNeedTeleportImmediatelly = true;
    // A teleport without a position has nowhere to go and must leave him in place.
    record.neededPosition.reset();
    Send();
    EXPECT_EQ(game.Position(), start);

    record.neededPosition = target;
    Send();
    EXPECT_EQ(game.Position(), target);
}

TEST_F(HandBack, GlidesOntoThePathThatItPredictsFromTheNeededPosition) {
    const Vector3 start = game.Position();
    record.isNeedTeleport = true;
    record.neededPosition = start + Vector3(-180, 0, 0);
    Send();
    // With the gliding flag alone he does not jump. The predicted path already starts 180 to the
    // left, and he catches up with it while flying.
    EXPECT_EQ(game.Position(), start);
    EXPECT_EQ(game.Penguin()->PredictedCharacterPositions().front(), record.neededPosition);

    game.RunFor(0.4f);
    // At -600 a second, 0.4 s carry him 240, and the glide adds the 180 between him and his path.
    EXPECT_NEAR(game.Position().x, start.x - 240 - 180, 10.1f); // it may overshoot by one frame's share
}

TEST_F(HandBack, PraisesEveryOtherHelpfulHitAndCountsThemInARow) {
    std::vector<AnnouncerType> praise;
    std::vector<int> counts;
    FlyingCharacter::OnAnnounce.Add([&](AnnouncerType type) { praise.push_back(type); });
    FlyingCharacter::OnFinishCollideWithObstacle.Add([&](int count, Vector3) { counts.push_back(count); });
    // Five hits give four counts: the neutral one reports none and breaks the row, so the last
    // helpful hit counts as 1 again.
    for (const bool isHelpful : {true, true, true, false, true}) {
        record.colliderAffectType =
            isHelpful ? CollisionAffectType::AfterPositiveObstacle : CollisionAffectType::Neutral;
        Send();
    }
    // Either word will do, as the test does not fix which of the two is picked.
    const auto cheer = testing::AnyOf(AnnouncerType::Cool, AnnouncerType::Amazing);
    EXPECT_THAT(praise, testing::ElementsAre(cheer, AnnouncerType::NiceKick, cheer, AnnouncerType::None));
    EXPECT_THAT(counts, testing::ElementsAre(1, 2, 3, 1));
}

TEST_F(HandBack, ASlideFromTheAirStaysOnTheGroundAndWaitsForAnAnnouncedHandBack) {
    record.flyingStateAfterCollision = State::Sliding;
    Send();
    // A step of zero length lets him take up the slide without moving on or losing speed.
    game.Penguin()->UpdateFlyingCharacter(0);
    EXPECT_EQ(game.Penguin()->FlyingVelocity(), Vector2(-600, 0));
    ObstacleGeneral::OnFinishCollideAnimationWillSended.Raise();
    // The condition is the failure here: running out of time means that he never left the ground.
    // The same three seconds are enough to end the slide below, so it is the announcement that
    // holds him until the hand-back arrives.
    EXPECT_FALSE(game.RunUntil([&] { return game.Position().y != 0; }, 3));
    EXPECT_EQ(game.Penguin()->CurrentFlyingCharacterState(), State::Sliding);

    Send();
    EXPECT_TRUE(game.RunUntil([&] { return game.Penguin()->CurrentFlyingCharacterState() == State::Result; }, 3));
}

TEST_F(HandBack, TheHoleKeepsThePenguinHiddenAndChangesNothingElse) {
    const Vector2 velocity = game.Penguin()->FlyingVelocity();
    record.collisionObjectType = ObjectType::ObstacleHole;
    record.colliderAffectType = CollisionAffectType::Hole;
    // The record asks for a roll at -600, and both wishes must go unheard.
    record.flyingStateAfterCollision = State::Rolling;
    Send();
    EXPECT_FALSE(game.Penguin()->IsPenguinVisible());
    EXPECT_EQ(game.Penguin()->FlyingVelocity(), velocity);
    EXPECT_EQ(game.Penguin()->CurrentFlyingCharacterState(), State::Flying);
}

TEST_F(HandBack, TheCameraZoomsOutForTheVultureAndBackWhenItLetsGo) {
    const Ref<CameraController> camera = CameraController::Instance();
    record.flyingStateAfterCollision = State::TreeSliding; // out of reach of the ground and the real vulture
    // Measured before the hand-back, as the yardstick for both the zoom out and the return.
    const float width = camera->ScreenSizeInWorld().x;
    Send();
    FlyingCharacter::OnGryfStartFlying.Raise(true);
    game.RunFor(1.1f);
    EXPECT_NEAR(camera->ScreenSizeInWorld().x, 1.4f * width, 5);

    // A hand-back from the Sky is what ends the zoom. The world's origin must also come back to
    // its height of 200 on the screen, not just the width.
    record.collisionObjectType = ObjectType::Sky;
    Send();
    game.RunFor(1.1f);
    EXPECT_NEAR(camera->ScreenSizeInWorld().x, width, 5);
    EXPECT_NEAR(CameraController::WorldToScreenPoint({}).y, 200, 1);
}

TEST(TutorialRoll, EndsEvenWhenItStartsPastItsMark) {
    FlightGame game(ControlType::ParabolicTrajectory, {.tutorialsDone = 0});
    // So far left that he can no longer cross the mark on his way; the roll has to end because he
    // is beyond it.
    game.Penguin()->SetLocalPosition({-100000, 0, 0});
    game.Penguin()->SetFlyingVelocity({-800, 0});
    game.Penguin()->SetCurrentFlyingCharacterState(State::Rolling);
    EXPECT_TRUE(game.RunUntil([&] { return game.Penguin()->CurrentFlyingCharacterState() == State::Sliding; }, 1));
}
