#include "core/effects/ParticleSystemHandler.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Skeleton.h"
#include "flight/FlightGame.h"
#include "flight/animation/FlyingCharacterAnimationCache.h"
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

TEST(Looks, AfterABadStopThePenguinGetsUpOnceAndWaits) {
    constexpr int FRUITS = 3; // where every landing is a bad stop
    TestGame game({.level = FRUITS});
    game.player.StartMatch();
    FlyingCharacterAnimationCache& looks = *FlightGame::Penguin()->CharacterAnimationCache();
    std::vector<std::pair<FlyingCharacterAnimationType, bool>> started;
    looks.CharacterAnimation()->OnStart.Add(
        [&](const TrackEntry& entry) { started.emplace_back(looks.TypeByAnimation(entry.clip), entry.isLooping); });
    game.player.Kick({.elevation = 10, .force = 0.4f});
    game.player.WaitForStop();
    game.RunFor(3);

    using enum FlyingCharacterAnimationType;
    const auto badStop = std::ranges::find(started, std::pair{Collision, false});
    ASSERT_NE(badStop, started.end());
    ASSERT_NE(std::next(badStop), started.end());
    EXPECT_EQ(*std::next(badStop), std::pair(Idle, false));
}
