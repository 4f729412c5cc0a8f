#include "desktop/window/DisplayAddress.h"

#include <gtest/gtest.h>
#include <vector>

using namespace desktop;

namespace {

// The number and the screen, as the library's strtoul reads them (blanks and a sign before them, wrapping into an int),
// and the TCP port, which wraps in 16 bits.
TEST(DisplayAddress, ReadsTheNumberAndTheScreenAsTheDisplaysClientLibraryDoes) {
    for (const char* name : {":754", ":+754", ": \t754", ":4294968050" /* 2^32 + 754 */, ":754.0", ":754.+0"}) {
        const std::optional<DisplayAddress> address = DisplayAddress::Read(name);
        ASSERT_TRUE(address) << name;
        EXPECT_EQ(address->number, 754) << name;
        EXPECT_EQ(address->screen, 0) << name;
        EXPECT_EQ(address->TcpPort(), 6754) << name;
    }
    for (const char* name : {":754.1", ":754. +1", ":754.4294967297"})
        EXPECT_EQ(DisplayAddress::Read(name)->screen, 1) << name;
    EXPECT_EQ(DisplayAddress::Read(":754.-1")->screen, -1);
    const struct {
        const char* name;
        int number;
        int port;
    } wrapped[] = {{":-754", -754, 5246}, {":66290", 66290, 6754}, {":99999999999999999999999", -1, 5999}};
    for (const auto& c : wrapped) {
        EXPECT_EQ(DisplayAddress::Read(c.name)->number, c.number) << c.name;
        EXPECT_EQ(DisplayAddress::Read(c.name)->TcpPort(), c.port) << c.name;
    }
}

// Which sockets SDL's connection tries for each name, as seen from outside, and how the name is cut into its parts.
TEST(DisplayAddress, LeadsWhereTheDisplaysClientLibraryGoes) {
    const struct {
        std::vector<const char*> names;
        bool isLocal;
        bool isTcp;
    } ways[] = {
        {{":754", ":+754"}, true, true}, // the local socket first, then TCP
        {{"unix:754", "unix/:754", "unix/localhost:754"}, true, false},
        {{"localhost:754", "tcp/localhost:754", "inet6/127.0.0.1:754", "[::1]:754", "::1:754"}, false, true},
        {{"tcp/:754", "tcp/unix:754", "foo/localhost:754", "unix/x/:754"}, false, false},
    };
    for (const auto& way : ways)
        for (const char* name : way.names) {
            EXPECT_EQ(DisplayAddress::Read(name)->TriesTheLocalSocket(), way.isLocal) << name;
            EXPECT_EQ(DisplayAddress::Read(name)->TriesTcp(), way.isTcp) << name;
        }
    const struct {
        const char* name;
        const char* protocol;
        const char* host;
    } parts[] = {{":754", "", ""},
                 {"unix/localhost:754", "unix", "localhost"},
                 {"unix/x/:754", "unix/x", ""},
                 {"inet6/127.0.0.1:754", "inet6", "127.0.0.1"},
                 {"[::1]:754", "", "[::1]"},
                 {"::1:754", "", "::1"}};
    for (const auto& c : parts) {
        EXPECT_EQ(DisplayAddress::Read(c.name)->protocol, c.protocol) << c.name;
        EXPECT_EQ(DisplayAddress::Read(c.name)->host, c.host) << c.name;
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
