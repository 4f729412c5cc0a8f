#include "app/Game.h"
#include "app/program/MainLoop.h"
#include "desktop/DesktopDevices.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "standins/HostOverlay.h"
#include "support/TemporaryFolder.h"
#include "support/TestWorld.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

constexpr int MOST_TICKS = 60 * 120; // two minutes of play, for a busy machine and the sanitizers

std::string VisibleTitle() {
    const standins::Dialog* dialog = standins::HostOverlay::Instance().VisibleDialog();
    return dialog ? dialog->title : "";
}

void CloseTheWindow() {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&event);
}

// A player who closes the window on a profile that cannot be saved, closes it again while asked what to do, then
// quits without saving from the question in view. It gives up, stopping the game as a signal does, when a step takes
// longer than MOST_TICKS.
class UnluckyPlayer : public Component {
public:
    std::string profile;
    std::string awaited = "the game's first save";
    bool hasGivenUp = false;

protected:
    void Update() override {
        if (++ticks > MOST_TICKS && !hasGivenUp) {
            hasGivenUp = true;
            SDL_Event event{.type = SDL_QUIT};
            SDL_PushEvent(&event);
            return;
        }
        if (!isProfileBroken) {
            // Once the game has saved its start, its quit always has something to save.
            if (!std::filesystem::exists(profile + "/profile.db"))
                return;
            // A file where the folder was: no save can be made until it goes.
            std::filesystem::rename(profile, profile + ".away");
            std::ofstream(profile).put('x');
            isProfileBroken = true;
            CloseTheWindow();
            Await("the first question");
        } else if (awaited == "the first question" && VisibleTitle() == "Not saved") {
            CloseTheWindow();
            Await("the second question");
        } else if (awaited == "the second question" && VisibleTitle() == "Still not saved") {
            Await("the second question's Quit button");
        } else if (awaited == "the second question's Quit button" && ticks > 30) {
            ClickDownTheQuitColumn();
        }
    }

private:
    void Await(std::string what) {
        awaited = std::move(what);
        ticks = 0;
    }

    // The Quit button is right of the middle, at a height that follows the message: clicks go down its column, a tap
    // every few ticks, until one lands on it. Elsewhere on the question they do nothing.
    void ClickDownTheQuitColumn() {
        const int step = ticks % 4;
        const Vector2 at{1345, 600 - static_cast<float>(ticks / 4 % 20) * 24};
        if (step == 0)
            InputFeed::Press(at);
        else if (step == 2)
            InputFeed::Release(at);
    }

    int ticks = 0;
    bool isProfileBroken = false;
};

} // namespace

// Left under the newer question, the older one would be back once that is answered, asking about a save that is over.
TEST(MainLoop, WithdrawsTheOlderQuestionWhenItAsksAgain) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    setenv("LC_ALL", "en_US.UTF-8", 1); // asked for no consent
    const TemporaryFolder folder;
    desktop::DesktopDevices devices(folder / "profile");
    desktop::Window window({.width = 1280, .height = 720, .isOffscreen = true});
    app::Game game({.contentFolder = TestWorld::BakedContent(),
                    .seed = 1,
                    .screenWidth = static_cast<int>(window.ScreenSize().x),
                    .screenHeight = static_cast<int>(window.ScreenSize().y)},
                   devices.All());
    game.Launch();
    window.SetProgressAtStake(true);
    const Ref<UnluckyPlayer> player = SceneObject::Create("Player")->AddComponent<UnluckyPlayer>();
    player->profile = folder / "profile";

    app::Verdict verdict;
    const int status = app::MainLoop(game, window, verdict).Run();
    ASSERT_FALSE(player->hasGivenUp) << "the player gave up waiting for " << player->awaited;
    EXPECT_EQ(status, EXIT_FAILURE) << "quitting without saving is an error";
    EXPECT_EQ(VisibleTitle(), "") << "a question was left behind";
}
