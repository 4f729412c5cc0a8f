#include "engine/scene/SceneObject.h"
#include "flight/FlightGame.h"
#include "flight/helpers/FlamingoCharacter.h"
#include "flight/helpers/GolfcartCharacter.h"

#include <gtest/gtest.h>

using namespace engine;

// At his first appearance in a session the flamingo brings the bear his bat, or, on a new level, the golf cart
// drives him in. Either way the helper leaves and the bear waits in the menu.
TEST(Helpers, BringTheBearInAndLeave) {
    for (const bool isLevelNew : {false, true}) {
        SCOPED_TRACE(isLevelNew ? "golf cart" : "flamingo");
        FlightGame game(ControlType::SimpleArrow, {.isLevelNew = isLevelNew});
        const auto helpers = game.Bear()->GetComponentsInChildren<HelpingCharacters>(true);
        ASSERT_EQ(helpers.size(), 1u);
        const Ref<HelpingCharacters> helper = helpers.front();
        EXPECT_EQ(static_cast<bool>(helper.As<GolfcartCharacter>()), isLevelNew);

        EXPECT_TRUE(game.RunUntil([&] { return helper->Owner()->IsActiveInHierarchy(); }, 10));
        EXPECT_TRUE(game.RunUntil(
            [&] {
                return !helper->Owner()->IsActiveInHierarchy() &&
                       game.Bear()->CurrentState() == BeatingCharacter::BeatingCharacterState::WaitingInMenu;
            },
            20));
        EXPECT_EQ(game.Bear()->GetTransform()->LocalPosition(), Vector3());
        game.player.StartMatch();
    }
}
