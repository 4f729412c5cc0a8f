/*
 * Runs a whole game, raises the events of a combo or a hole by hand, and checks the coin counter,
 * the reward picture and its place. The counter and the overlay are found once in the running
 * game, while the reward is looked up afresh, as it comes and goes. Sums build on the 100 coins
 * the player starts with.
 */
#include "flight/camera/CameraController.h"
#include "flight/penguin/FlyingCharacter.h"
#include "level/LevelManager.h"
#include "obstacles/terrain/HoleObstacle.h"
#include "progression/rewards/ComboRewardControl.h"
#include "support/game/TestGame.h"
#include "ui/GUIManager.h"
#include "ui/overlay/GUIUniversalScreen.h"
#include "ui/screens/GUIScreenManager.h"
#include "ui/sprites/spxSprite.h"
#include "ui/text/spxTextMesh.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct OverlayRewards : testing::Test {
    OverlayRewards() { game.player.WaitForMenu(); }

    const std::string& CounterText() const { return counter->Text(); }
    // Empty once the reward has gone, though its object lives on: the combo test gets the same one
    // again for its second combo.
    Ref<ComboRewardControl> Reward() const { return overlay->GetComponentInChildren<ComboRewardControl>(); }
    std::string RewardPicture() const { return Reward()->GetComponentInChildren<spxSprite>()->CurrentSprite()->name; }
    // In pixels of the screen.
    float RewardDistanceFrom(Vector3 worldPosition) const {
        // Interface and world positions go through different conversions, so both are turned into
        // screen pixels before they are compared.
        const Vector3 onScreen =
            GUIManager::WorldToScreenPoint(Reward()->GetComponentInChildren<spxSprite>()->GetTransform()->Position());
        return (onScreen - CameraController::Instance()->WorldToScreenPoint(worldPosition)).XY().Length();
    }

    // Must stay first: members are built in this order, and the two below look up screens of the
    // running game.
    TestGame game{{.coins = 100}};
    Ref<GUIScreen> overlay = GUIScreenManager::Instance()->ScreenByType(GUIScreenType::Universal);
    Ref<spxTextMesh> counter =
        overlay->GetTransform()->Find("Top/Right/Coins")->GetComponentInChildren<spxTextMesh>(true);
};

} // namespace

TEST_F(OverlayRewards, AComboIsPaidWhereItWasEarnedAndItsPictureIsUsedAgain) {
    const Vector3 place = CameraController::Instance()->ScreenToWorldPoint({500, 400, 0});
    FlyingCharacter::OnFinishCollideWithObstacle.Raise(3, place);
    const Ref<ComboRewardControl> first = Reward();
    EXPECT_EQ(CounterText(), "103");
    EXPECT_EQ(RewardPicture(), "Combo_3");
    EXPECT_LT(RewardDistanceFrom(place), 200);
    game.RunFor(2);
    EXPECT_FALSE(Reward());

    FlyingCharacter::OnFinishCollideWithObstacle.Raise(7, place);
    EXPECT_EQ(Reward(), first);
    EXPECT_EQ(RewardPicture(), "excellent");
    game.RunFor(0.4f);
    EXPECT_GT(Reward()->GetComponentInChildren<spxSprite>()->CachedRenderer()->WorldBounds().size.x, 100);
}

TEST_F(OverlayRewards, TheHolePaysFiftyCoins) {
    const Ref<HoleObstacle> hole = LevelManager::Instance()->ObstacleHole().As<HoleObstacle>();
    ASSERT_TRUE(hole);
    HoleObstacle::OnCharacterInHole.Raise();
    EXPECT_EQ(CounterText(), "150");
    EXPECT_EQ(RewardPicture(), "Combo_50");
    EXPECT_LT(RewardDistanceFrom(hole->TargetForGUI()->Position()), 200);
}

TEST_F(OverlayRewards, ABannerPaysAsItEntersAndNotForBeingHeld) {
    const auto generous = game.Spawn<GUIUniversalScreen>(R"(
        extends: templates/ui/overlay/Universal
        GUIUniversalScreen:
          announcersControlsInfos:
            Cool: [Cool, 1, 0, 0.2, 1, 0.2, 10]
            Amazing: [Amazing, 1, 0, 0.2, 1, 0.2, 25])");
    // Cool pays 10 as it enters, giving 110; the second Cool holds the banner already up and pays
    // nothing. Amazing adds 25 on its turn, so the end is 135 and not 145.
    for (const AnnouncerType type : {AnnouncerType::Cool, AnnouncerType::Amazing, AnnouncerType::Cool})
        generous->ShowAnnouncer(type);
    EXPECT_EQ(CounterText(), "110");
    game.RunFor(5);
    EXPECT_EQ(CounterText(), "135");
}
