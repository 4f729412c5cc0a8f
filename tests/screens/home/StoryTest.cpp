/*
 * Plays the opening story in a running game and checks the ways it can end: by itself, by the back
 * key, after a spell in the background, or by its close button on a replay. BeginFirstStory starts
 * a game whose save has the story unseen. Once the story is over its popup is gone, so a null from
 * StoryPopup is the sign the tests wait for.
 */
#include "app/Game.h"
#include "core/preferences/CustomPlayerPrefs.h"
#include "engine/host/Application.h"
#include "progression/stats/StatsManager.h"
#include "support/game/TestGame.h"
#include "ui/input/spxUIItem.h"
#include "ui/popups/GUIPopupManager.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

Ref<GUIPopup> StoryPopup() {
    // During a launch there may be no manager yet; that counts as no story.
    const Ref<GUIPopupManager> popups = GUIPopupManager::InstanceIfExist();
    return popups ? popups->PopupByType(GUIPopupType::HistoryPopup) : nullptr;
}

// Leaves the game a second into the story of its first launch.
void BeginFirstStory(TestGame& game) {
    game.Relaunch();
    autoplay::SavedGame{}.Store();
    CustomPlayerPrefs::SetBool("is_history_showed", false);
    app::Game::Launch();
    game.player.WaitUntil("the story", [] { return static_cast<bool>(StoryPopup()); });
    game.RunFor(1);
}

TEST(Story, PlaysToItsEndOnTheFirstLaunchAndThenStartsTheGame) {
    TestGame game;
    BeginFirstStory(game);
    // A first showing offers nothing to touch, unlike the replay.
    EXPECT_FALSE(StoryPopup()->GetComponentInChildren<spxUIItem>());
    // One second has already passed, so the story must last beyond second 18 and end within the 4
    // s after it.
    game.RunFor(17);
    EXPECT_FALSE(StatsManager::GameStats().IsStoryShowed());

    ASSERT_TRUE(game.RunUntil([] { return !StoryPopup(); }, 4));
    EXPECT_TRUE(StatsManager::GameStats().IsStoryShowed());
    EXPECT_EQ(game.devices.audio.TimesPlayed("sounds/story_bear_confirm"), 1);
    game.player.WaitForMenu();
}

TEST(Story, IsSkippedByTheBackKeyHoweverOftenItIsPressed) {
    TestGame game;
    BeginFirstStory(game);
    game.TapKey(Key::Escape);
    game.TapKey(Key::Escape);
    ASSERT_TRUE(game.RunUntil([] { return !StoryPopup(); }, 2));
    EXPECT_TRUE(StatsManager::GameStats().IsStoryShowed());
    game.player.WaitForMenu();
}

TEST(Story, GoesOnAfterTheWindowWasMinimised) {
    TestGame game;
    BeginFirstStory(game);
    Application::OnBackgroundChanged.Raise(true);
    Application::OnBackgroundChanged.Raise(false);
    EXPECT_TRUE(game.RunUntil([] { return !StoryPopup(); }, 25));
    game.player.WaitForMenu();
}

TEST(Story, OffersItsCloseButtonOnAReplay) {
    TestGame game;
    game.player.WaitForMenu();
    GUIPopupManager::Instance()->ShowPopup(GUIPopupType::HistoryPopup);
    game.RunFor(1);
    game.player.Press(*StoryPopup(), "closeButton");
    EXPECT_TRUE(game.RunUntil([] { return !StoryPopup(); }, 2));
}

} // namespace
