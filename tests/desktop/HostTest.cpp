/*
 * Checks the parts that tie the game to the system: the clock's time zone, opening links with an
 * outside program, and the saved profile. They run against real processes and files in temporary
 * folders. The profile tests build DesktopDevices and a World on top of them, save a preference,
 * harm the files and look at what survives and which notices the game receives.
 */
#include "desktop/DesktopDevices.h"
#include "desktop/host/LinuxPlatform.h"
#include "desktop/host/SystemClock.h"
#include "engine/base/Files.h"
#include "engine/storage/Preferences.h"
#include "support/TemporaryFolder.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

using namespace desktop;
using namespace engine;

TEST(SystemClock, FollowsTheZoneThroughSummerTime) {
    // A POSIX rule, in which -1 means one hour ahead of UTC. Summer time starts on the last Sunday
    // of March at 2:00 local time, which is 1:00 UTC, so the offset changes between the two
    // minutes below.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    const SystemClock clock;
    EXPECT_EQ(clock.ZoneOffset(DateTime::FromCalendar(2026, 3, 29, 0, 59)), TimeSpan::FromHours(1));
    EXPECT_EQ(clock.ZoneOffset(DateTime::FromCalendar(2026, 3, 29, 1, 0)), TimeSpan::FromHours(2));
    EXPECT_NEAR((clock.UtcNow() - DateTime::UnixEpoch()).TotalSeconds(), static_cast<double>(std::time(nullptr)), 60);
    unsetenv("TZ");
}

TEST(LinuxPlatform, HandsALinkToTheOpenerAsOneUntouchedArgument) {
    const TemporaryFolder folder;
    const std::string opener = folder / "opener";
    // The script notes its ignored signals first, then writes each argument followed by a bar. The
    // file is renamed into place last, so once ".got" exists both files are complete.
    WriteFile(opener, "#!/bin/sh\nsed -n 's/^SigIgn:\\t//p' /proc/$$/status > \"$0.ignored\"\n"
                      "printf '%s|' \"$@\" > \"$0.draft\" && mv \"$0.draft\" \"$0.got\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);

    // A shell would run, split or unquote parts of this link.
    const std::string link = "https://example.org/?a=$(id) ;b='c'&d";
    // Ignored signals stay ignored in a program started from here, unless the platform resets
    // them.
    std::signal(SIGPIPE, SIG_IGN); // as the game has it
    ASSERT_TRUE(LinuxPlatform(opener).OpenUrl(link));
    std::signal(SIGPIPE, SIG_DFL);
    // The opener runs on its own; two minutes is far more than it takes on a busy machine.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!ReadFile(opener + ".got")) {
        ASSERT_TRUE(std::chrono::steady_clock::now() < deadline) << "the opener never wrote down what it was given";
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(ReadFile(opener + ".got"), link + '|');
    // A shell script cannot take back a signal that it was started with ignored.
    EXPECT_EQ(std::stoull(ReadFile(opener + ".ignored").value_or("?"), nullptr, 16) & (1ULL << (SIGPIPE - 1)), 0U)
        << "the opener was started with SIGPIPE ignored";
    EXPECT_FALSE(LinuxPlatform(folder / "missing").OpenUrl(link));
}

TEST(DesktopDevices, CarryAGameIntoTheNextRunAndTellOfItsRecovery) {
    setenv("ALSOFT_DRIVERS", "null", 1); // keeps the test off the speakers
    const TestLog log;
    const TemporaryFolder folder;
    const WorldSettings settings{.contentFolder = folder.Path()};
    std::string identifier;
    {
        // Both objects go at the end of this block, the world first, so the first run is over
        // before the file is damaged.
        DesktopDevices devices(folder.Path());
        const World world(settings, devices.All());
        identifier = Application::DeviceIdentifier();
        Preferences::SetInt("coins", 12);
        Preferences::Save();
    }
    WriteFile(folder / "profile.db", "damaged");

    DesktopDevices devices(folder.Path());
    // A different seed, so that an equal identifier points to the stored one and not to a repeated
    // random draw.
    const World world({.contentFolder = folder.Path(), .seed = 2}, devices.All());
    EXPECT_EQ(Preferences::GetInt("coins"), 12);
    EXPECT_EQ(Application::DeviceIdentifier(), identifier);
    EXPECT_THAT(Application::TakeNotices(), testing::ElementsAre(testing::HasSubstr("last good copy")));
}

TEST(DesktopDevices, TellTheGameWhenTheyMakeTheProfileFolderAgain) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    const TestLog log;
    const TemporaryFolder folder;
    DesktopDevices devices(folder.Path());
    const World world({.contentFolder = folder.Path()}, devices.All());
    Preferences::SetInt("coins", 12);
    Preferences::Save();
    // The devices are still in use at this point; the next save finds its folder gone.
    std::filesystem::remove_all(folder.Path());

    Preferences::SetInt("coins", 13);
    Preferences::Save();
    EXPECT_THAT(Application::TakeNotices(), testing::ElementsAre(testing::HasSubstr("deleted while the game ran")));
}
