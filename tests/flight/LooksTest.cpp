#include "core/effects/ParticleSystemHandler.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/Skeleton.h"
#include "flight/FlightGame.h"
#include "flight/animation/FlyingCharacterAnimationCache.h"
#include "progression/bats/BitManager.h"
#include "screens/ingame/GUIGameScreen.h"
#include "screens/ingame/GUITutorialSubScreen.h"
#include "ui/popups/GUIPopupManager.h"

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

// The bears that a screen or a popup draws of its own.
std::vector<Ref<Skeleton>> BearsOf(const Component& view) {
    std::vector<Ref<Skeleton>> bears;
    for (const Ref<Skeleton>& skeleton : view.Owner()->GetComponentsInChildren<Skeleton>())
        if (skeleton->GetRig() == Resources::Load<Rig>("rigs/bear"))
            bears.push_back(skeleton);
    return bears;
}

} // namespace

TEST(Looks, EveryBearOfTheScreensAndPopupsHoldsTheBatInUse) {
    const struct {
        BitType bat;
        const char* skin;
        const char* colour;
    } bats[] = {{BitType::Snake, "Snake", "NonChameleonColor"}, {BitType::Chameleon, "Chameleon", "ChameleonColor"}};
    for (const auto& b : bats) {
        TestGame game({.level = 12});
        game.player.WaitForMenu();
        BitManager::Instance()->SetCurrentBitType(b.bat);
        const auto expectHeld = [&](const Component& view, std::string_view where) {
            const std::vector<Ref<Skeleton>> bears = BearsOf(view);
            EXPECT_FALSE(bears.empty()) << where;
            for (const Ref<Skeleton>& bear : bears) {
                EXPECT_EQ(bear->Skin(), b.skin) << where;
                ASSERT_TRUE(bear->Current(1)) << where;
                EXPECT_EQ(bear->Current(1)->clip->Name(), b.colour) << where;
            }
        };

        const Ref<GUIPopupManager> popups = GUIPopupManager::Instance();
        game.player.StartMatch();
        const Ref<GUITutorialSubScreen> lesson =
            GUIScreenManager::Instance()->ScreenByType<GUIGameScreen>(GUIScreenType::Game)->Tutorial();
        lesson->ShowAnimatedTutorial(GUITutorialSubScreen::AnimatedTutorialType::BitForceChoose);
        game.RunFor(2.5f);
        expectHeld(*lesson, "the lesson");
        game.player.Press(*lesson, "closeAnimatedTutorialButton");
        const auto state = [] { return LevelManager::Instance()->CurrentLevelState(); };
        while (state() != LevelState::LevelFinish) {
            game.player.WaitForAim();
            game.player.Kick({.elevation = 75, .force = 0.4f});
            game.player.WaitUntil("the next shot or the finish", [&] {
                return state() == LevelState::WaitingKickInGame || state() == LevelState::LevelFinish;
            });
        }
        game.player.WaitUntil("the result", [&] { return popups->IsPopupActive(GUIPopupType::LevelProgressPopup); });
        game.RunFor(1);
        expectHeld(*popups->PopupByType(GUIPopupType::LevelProgressPopup), "LevelProgressPopup");
        game.TapKey(Key::Escape);
        game.TapKey(Key::Escape);
        game.player.WaitForMenu();

        for (const GUIPopupType type : {GUIPopupType::MoneyOffline, GUIPopupType::BonusReward, GUIPopupType::GameChest,
                                        GUIPopupType::HistoryPopup}) {
            popups->ShowPopup(type);
            game.RunFor(1);
            ASSERT_TRUE(popups->PopupByType(type)) << EnumName(type);
            expectHeld(*popups->PopupByType(type), EnumName(type));
            popups->PopupByType(type)->Hide();
            ASSERT_TRUE(game.RunUntil([&] { return !popups->IsAnyPopupShowing(); })) << EnumName(type);
        }

        const Ref<GUIScreenManager> screens = GUIScreenManager::Instance();
        screens->HideCurrentAndShow(GUIScreenType::Roulette);
        game.RunFor(1);
        expectHeld(*screens->ScreenByType(GUIScreenType::Roulette), "Roulette");
    }
}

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
