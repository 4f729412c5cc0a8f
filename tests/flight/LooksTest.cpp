#include "core/effects/ParticleSystemHandler.h"
#include "engine/scene/SceneObject.h"
#include "flight/FlightGame.h"
#include "progression/bats/BitManager.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Effects that are on and playing somewhere below the object.
int PlayingEffects(const SceneObject& root) {
    int count = 0;
    for (const Ref<ParticleSystemHandler>& effect : root.GetComponentsInChildren<ParticleSystemHandler>())
        count += effect->Owner()->IsActiveInHierarchy() && effect->IsPlaying() ? 1 : 0;
    return count;
}

} // namespace

TEST(Looks, AFlyingPenguinKeepsHisTrailWhenTheBatChanges) {
    FlightGame game(ControlType::SimpleArrow);
    game.player.StartMatch();
    game.ClearTrack();
    game.StopArrowAt(120);
    game.RunFor(0.2f);
    const Ref<SceneObject> pivot = game.Penguin()->GetTransform()->Find("Pivot")->Owner();
    ASSERT_EQ(PlayingEffects(*pivot), 1);

    BitManager::Instance()->SetCurrentBitType(BitType::Snake); // whose trail is a slippery one
    game.Tick();
    EXPECT_EQ(PlayingEffects(*pivot), 1);
}

TEST(Looks, TheBearShinesAtEveryUpgrade) {
    FlightGame game;
    game.player.WaitForMenu();
    const Ref<SceneObject> bear = game.Bear()->Owner();
    const int before = PlayingEffects(*bear);
    for (int upgrade = 0; upgrade < 2; ++upgrade) {
        game.Bear()->PlayUpgradeJoyAnimation();
        game.Tick();
        EXPECT_EQ(PlayingEffects(*bear), before + 1) << upgrade;
        ASSERT_TRUE(game.RunUntil([&] { return PlayingEffects(*bear) == before; }, 10));
    }
}
