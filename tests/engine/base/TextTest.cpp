/*
 * Checks UTF-8 conversion both ways, with characters of one to four bytes.
 */
#include "engine/base/Text.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Text, DecodesUtf8AndReplacesWhatIsMalformed) {
    EXPECT_EQ(DecodeUtf8("añ€🐧"), U"añ€🐧");
    EXPECT_EQ(EncodeUtf8(U"añ€🐧"), "añ€🐧");
    // A stray continuation byte, a cut sequence, an overlong form, a surrogate and an impossible
    // byte: each becomes a single U+FFFD, and the "!" behind it survives.
    for (const char* malformed : {"\x80!", "\xE2\x82!", "\xC0\xAF!", "\xED\xA0\x80!", "\xFF!"})
        EXPECT_EQ(DecodeUtf8(malformed), U"\uFFFD!");
}
