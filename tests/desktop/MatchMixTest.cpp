/*
 * Lets a bot play a whole match and measures the sound the game makes on the way. Every tick
 * advances the world and then renders the same sixtieth of a second into memory, where a Meter
 * notes the peak and the mean power. Once the level is won, the levels are checked over the whole
 * match and second by second.
 */
#include "app/Game.h"
#include "autoplay/Bot.h"
#include "autoplay/SavedGame.h"
#include "desktop/audio/OpenAlAudio.h"
#include "engine/host/HeadlessDevices.h"
#include "progression/stats/GameStatistics.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

using namespace desktop;
using namespace engine;

namespace {

constexpr int TICKS_PER_SECOND = 60;

// The levels of what a device has mixed, in shares of full scale.
struct Meter {
    void HearTick(OpenAlAudio& audio) {
        std::array<StereoFrame, OpenAlAudio::MEMORY_SAMPLE_RATE / TICKS_PER_SECOND> frames;
        audio.Render(frames);
        double power = 0;
        for (const StereoFrame frame : frames) {
            for (const double sample : {frame.left / 32768.0, frame.right / 32768.0}) {
                peak = std::max(peak, std::abs(sample));
                power += sample * sample;
            }
        }
        // The mean covers both channels, hence twice the frames.
        powers.push_back(power / (2 * frames.size()));
    }

    // Averages the power first and takes the logarithm last; a mean power of 0.01 gives -20. Total
    // silence gives minus infinity, which fails the lower bounds below. The count must not be
    // zero.
    double Decibels(int firstTick, int tickCount) const {
        const auto first = powers.begin() + firstTick;
        return 10 * std::log10(std::accumulate(first, first + tickCount, 0.0) / tickCount);
    }

    double peak = 0;
    std::vector<double> powers; // one for each tick
};

} // namespace

TEST(MatchMix, IsLoudEnoughThroughoutAndNeverClips) {
    constexpr int LEVEL = 12;
    TestLog log;
    HeadlessDevices headless;
    OpenAlAudio audio(OpenAlAudio::Output::Memory);
    Devices devices = headless.All();
    // Only the sound is replaced; the other devices stay headless.
    devices.audio = &audio;
    app::Game game({}, devices);
    autoplay::SavedGame{.level = LEVEL, .upgradeLevel = 2 * LEVEL}.Store();
    app::Game::Launch();

    Meter meter;
    const auto tick = [&] {
        game.GetWorld().Tick();
        meter.HearTick(audio);
    };
    autoplay::Bot bot(tick, {}, 1);
    bot.PlayUntil(&autoplay::Bot::IsInMenu);
    // Forgets the way to the menu, so that the figures start with the match.
    meter = {};
    bot.PlayUntil([] { return GameStatistics().CurrentGenerationLevel() > LEVEL; });
    autoplay::Player(tick).Wait(5); // the fanfare and the count of the coins

    const int ticks = static_cast<int>(meter.powers.size());
    // Makes sure there is enough to judge before the averages divide by the count.
    ASSERT_GT(ticks, 10 * TICKS_PER_SECOND);
    EXPECT_LT(meter.peak, 0.95); // the limiter, which would hide an overload, holds it just under 1
    EXPECT_GT(meter.Decibels(0, ticks), -24);
    for (int first = 0; first + TICKS_PER_SECOND <= ticks; first += TICKS_PER_SECOND)
        EXPECT_GT(meter.Decibels(first, TICKS_PER_SECOND), -45) << "in second " << first / TICKS_PER_SECOND;
}
