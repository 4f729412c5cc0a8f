/*
 * Feeds touches and keys between ticks and reads back what each tick sees as one line of text. The
 * feed queues what arrives, so that a press and its release never fall into the same tick, while
 * moves of one finger are merged.
 */
#include "support/TestWorld.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

// What each of the next ticks sees.
std::vector<std::string> Watch(TestWorld& world, int ticks) {
    // Indexed by the phase's number, so the order must match the enum's.
    constexpr const char* PHASES[] = {"began", "moved", "held", "ended", "canceled"};
    std::vector<std::string> frames(static_cast<std::size_t>(ticks));
    for (std::string& frame : frames) {
        world.Tick();
        for (const Touch& touch : Input::Touches())
            frame += fmt::format("{} {} {};", touch.fingerId, PHASES[static_cast<int>(touch.phase)], touch.position.x);
        frame += Input::WasKeyPressed(Key::Escape) ? "down" : Input::WasKeyReleased(Key::Escape) ? "up" : "";
    }
    return frames;
}

} // namespace

TEST(Input, SpreadsWhatArrivesWithinOneTickSoThatNoTapIsLost) {
    TestWorld world;
    for (const float x : {10.0f, 20.0f}) {
        InputFeed::Press({x, 0});
        InputFeed::Release({x + 1, 0});
    }
    EXPECT_THAT(Watch(world, 5), ElementsAre("0 began 10;", "0 ended 11;", "0 began 20;", "0 ended 21;", ""));

    InputFeed::TapKey(Key::Escape);
    InputFeed::TapKey(Key::Escape);
    EXPECT_THAT(Watch(world, 5), ElementsAre("down", "up", "down", "up", ""));
}

TEST(Input, MergesMovesAndCancelsEveryFinger) {
    TestWorld world;
    InputFeed::Press({1, 0}, 1);
    InputFeed::Press({5, 0});
    InputFeed::Move({6, 0});
    InputFeed::Move({9, 0});
    EXPECT_THAT(Watch(world, 2), ElementsAre("1 began 1;0 began 5;", "1 held 1;0 moved 9;"));
    // Both moves count in one tick: 9 - 5 = 4.
    EXPECT_EQ(Input::Touches()[1].deltaPosition.x, 4);
    EXPECT_TRUE(Input::IsMouseDown());

    InputFeed::CancelTouches();
    EXPECT_THAT(Watch(world, 1), ElementsAre("1 canceled 1;0 canceled 9;"));
    EXPECT_TRUE(Input::WasMouseReleased());

    // The finger is already canceled, so its late release makes no touch, but the mouse position
    // still follows it.
    InputFeed::Release({30, 0});
    EXPECT_THAT(Watch(world, 1), ElementsAre(""));
    EXPECT_EQ(Input::MousePosition().x, 30);
}
