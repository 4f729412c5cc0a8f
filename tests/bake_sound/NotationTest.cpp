/*
 * Checks the start, length, key and velocity of the notes that ParseNotes reads from text.
 */
#include "sound/Notation.h"

#include <gtest/gtest.h>

namespace bake {
namespace {

TEST(Notation, PlacesChordsHoldsRestsAndRepeats) {
    const std::vector<Note> notes = ParseNotes("C4+Eb4! - . F#2? | ((kick)*2 .)*2", {.tempo = 60, .steps = 1});

    // A step lasts one second here. The held chord fills two steps less 0.08, and the bar line
    // takes no time.
    const Note expected[] = {{0, 1.92, 60, 110}, {0, 1.92, 63, 110}, {3, 0.92, 42, 58}, {4, 0.92, 36, 92},
                             {5, 0.92, 36, 92},  {7, 0.92, 36, 92},  {8, 0.92, 36, 92}};
    ASSERT_EQ(notes.size(), std::size(expected));
    for (std::size_t i = 0; i < notes.size(); ++i) {
        EXPECT_NEAR(notes[i].start, expected[i].start, 1e-6) << i;
        EXPECT_NEAR(notes[i].length, expected[i].length, 1e-6) << i;
        EXPECT_EQ(notes[i].key, expected[i].key) << i;
        EXPECT_EQ(notes[i].velocity, expected[i].velocity) << i;
    }
}

TEST(Notation, SwingsEverySecondStep) {
    const std::vector<Note> notes = ParseNotes("C4 C4 C4", {.tempo = 60, .steps = 2, .swing = 0.25f});
    // Steps last 0.5 seconds, and the second comes a quarter of a step late: 0.5 + 0.25 * 0.5 =
    // 0.625.
    EXPECT_DOUBLE_EQ(notes[1].start, 0.625);
    EXPECT_DOUBLE_EQ(notes[2].start, 1);
}

} // namespace
} // namespace bake
