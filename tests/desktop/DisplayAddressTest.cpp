#include "desktop/window/DisplayAddress.h"

#include <gtest/gtest.h>

using namespace desktop;

namespace {

// What SDL's connection does with each name, as seen from outside: which sockets it tries, on which TCP port, and the
// screen that it opens.
TEST(DisplayAddress, ReadsANameAsTheDisplaysClientLibraryDoes) {
    const struct {
        const char* name;
        const char* protocol;
        const char* host;
        int number;
        int screen;
        bool isLocal;
        bool isTcp;
        int port;
    } cases[] = {
        {":754", "", "", 754, 0, true, true, 6754},
        {":+754", "", "", 754, 0, true, true, 6754},
        {": \t754", "", "", 754, 0, true, true, 6754},
        {":4294968050", "", "", 754, 0, true, true, 6754}, // 2^32 + 754
        {":-754", "", "", -754, 0, true, true, 5246},
        {":66290", "", "", 66290, 0, true, true, 6754},
        {":99999999999999999999999", "", "", -1, 0, true, true, 5999},
        {":754.1", "", "", 754, 1, true, true, 6754},
        {":754. +1", "", "", 754, 1, true, true, 6754},
        {":754.4294967297", "", "", 754, 1, true, true, 6754},
        {":754.-1", "", "", 754, -1, true, true, 6754},
        {"unix:754", "", "unix", 754, 0, true, false, 6754},
        {"unix/:754", "unix", "", 754, 0, true, false, 6754},
        {"unix/localhost:754", "unix", "localhost", 754, 0, true, false, 6754},
        {"localhost:754", "", "localhost", 754, 0, false, true, 6754},
        {"tcp/localhost:754", "tcp", "localhost", 754, 0, false, true, 6754},
        {"inet6/127.0.0.1:754", "inet6", "127.0.0.1", 754, 0, false, true, 6754},
        {"[::1]:754", "", "[::1]", 754, 0, false, true, 6754},
        {"::1:754", "", "::1", 754, 0, false, true, 6754},
        {"tcp/:754", "tcp", "", 754, 0, false, false, 6754},
        {"tcp/unix:754", "tcp", "unix", 754, 0, false, false, 6754},
        {"foo/localhost:754", "foo", "localhost", 754, 0, false, false, 6754},
        {"unix/x/:754", "unix/x", "", 754, 0, false, false, 6754},
    };
    for (const auto& c : cases) {
        const std::optional<DisplayAddress> address = DisplayAddress::Read(c.name);
        ASSERT_TRUE(address) << c.name;
        EXPECT_EQ(address->protocol, c.protocol) << c.name;
        EXPECT_EQ(address->host, c.host) << c.name;
        EXPECT_EQ(address->number, c.number) << c.name;
        EXPECT_EQ(address->screen, c.screen) << c.name;
        EXPECT_EQ(address->TriesTheLocalSocket(), c.isLocal) << c.name;
        EXPECT_EQ(address->TriesTcp(), c.isTcp) << c.name;
        EXPECT_EQ(address->TcpPort(), c.port) << c.name;
    }
}

TEST(DisplayAddress, TakesOnlyAWholeIpv6AddressInBrackets) {
    EXPECT_EQ(DisplayAddress::Read("[::1]:0")->TcpHost(), "::1");
    EXPECT_TRUE(DisplayAddress::Read("[::1]:0")->IsIpv6Literal());
    EXPECT_TRUE(DisplayAddress::Read("[127.0.0.1]:0")->IsIpv6Literal()); // which then leads nowhere
    EXPECT_FALSE(DisplayAddress::Read("[::1]x:0")->IsIpv6Literal());
    EXPECT_EQ(DisplayAddress::Read(":0")->TcpHost(), "localhost");
}

// A path to a socket is no name here: the library reads it as a protocol without a colon after it.
TEST(DisplayAddress, ReadsNothingFromANameItCannotRead) {
    for (const char* name :
         {"", "754", ":", ":x", ":754x", ":754.", ":754.1x", ":754 ", "/tmp/.X11-unix/X754", "/tmp/.X11-unix/X754.1"})
        EXPECT_FALSE(DisplayAddress::Read(name)) << name;
}

} // namespace
