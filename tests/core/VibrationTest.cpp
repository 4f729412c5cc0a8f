/*
 * Counts the PlayVibration calls that reach the Java side while the world runs, for loops, for
 * repeated requests and for clicks raised through the static UI event.
 */
#include "core/vibration/VibrationManager.h"
#include "engine/time/Time.h"
#include "support/game/Bridge.h"
#include "ui/input/spxUIItem.h"

using namespace engine;

namespace {

struct VibrationTest : testing::Test {
    int PulsesWithin(float seconds) {
        world.RunFor(seconds);
        // Taking the calls also clears them, so each count covers only the time since the last
        // one.
        return static_cast<int>(TakeJavaCalls("PlayVibration").size());
    }

    TestWorld world;
    Ref<VibrationManager> vibration = world.Add<VibrationManager>();
};

} // namespace

TEST_F(VibrationTest, ALoopPulsesForItsTimeAndWaitsOutAPause) {
    // The request itself does not pulse yet. Pulses then come about every 0.24 seconds, and four
    // of them fit into 0.9: two before the pause and two after it.
    vibration->PlayVibration(VibrationType::Pop, 0.9f, 0.24f);
    EXPECT_EQ(PulsesWithin(0), 0);
    EXPECT_EQ(PulsesWithin(0.4f), 2);
    Time::SetTimeScale(0);
    EXPECT_EQ(PulsesWithin(2), 0);
    Time::SetTimeScale(1);
    EXPECT_EQ(PulsesWithin(2), 2);
}

TEST_F(VibrationTest, AnyRequestEndsALoopWithOnePulse) {
    vibration->PlayVibration(VibrationType::Pop, 5, 0.24f);
    EXPECT_EQ(PulsesWithin(0.1f), 1);
    // Although this asks for a loop as well, it gives just one pulse and ends the running loop.
    vibration->PlayVibration(VibrationType::Pop, 5, 0.1f);
    EXPECT_EQ(PulsesWithin(2), 1);
}

TEST_F(VibrationTest, ClicksAreFeltUnlessTheyAreQuietOrASwitchIsOff) {
    const auto isFelt = [&](UISoundType click) {
        spxUIItem::OnStaticClick.Raise(click);
        return PulsesWithin(0) == 1;
    };
    EXPECT_TRUE(isFelt(UISoundType::OkButton));
    EXPECT_FALSE(isFelt(UISoundType::SkipButton));
    vibration->SetIsVibrationEnabled(false);
    EXPECT_FALSE(isFelt(UISoundType::OkButton));
    vibration->SetIsVibrationEnabled(true);
    vibration->SetIsVibrationAvailable(false);
    EXPECT_FALSE(isFelt(UISoundType::OkButton));
}
