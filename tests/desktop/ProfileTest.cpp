#include "desktop/storage/Profile.h"

#include "engine/base/Files.h"
#include "support/TemporaryFolder.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <filesystem>

using namespace desktop;
using namespace engine;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

PreferenceValues Game(int keyCount, char filling) {
    PreferenceValues values;
    for (int i = 0; i < keyCount; ++i)
        values["key" + std::to_string(i)] = std::string(500, filling);
    return values;
}

// Returns the wait status; 0 when the function returned and all its expectations held.
int InChildProcess(const std::function<void()>& function) {
    const pid_t child = fork();
    if (child == 0) {
        EXPECT_NO_THROW(function());
        std::fflush(stdout);
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    return status;
}

// A write beyond this size fails, and raises SIGXFSZ.
void LimitFileSize(rlim_t bytes) {
    const rlimit limit{bytes, RLIM_INFINITY};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

// Permissions mean nothing to root.
void BecomeOrdinaryUser() {
    if (geteuid() == 0) {
        ASSERT_EQ(setuid(65534), 0);
    }
}

class ProfileTest : public testing::Test {
protected:
    void SaveAndClose(const PreferenceValues& values) { Profile(folder.Path()).Preferences().Save(values); }

    void ExpectIntact(const PreferenceValues& values) {
        Profile profile(folder.Path());
        EXPECT_EQ(profile.RecoveryNotice(), "");
        EXPECT_TRUE(profile.Preferences().Load() == values);
    }

    TestLog log;
    TemporaryFolder folder;
    const std::string file = folder / "profile.db";
    const PreferenceValues oldGame = Game(40, 'a');
    const PreferenceValues newGame = Game(200, 'b');
};

} // namespace

TEST_F(ProfileTest, KeepsEachKindOfValueAndTheTwoStoresApart) {
    const PreferenceValues values = {{"int", -2147483647},
                                     {"float", 0.1f},
                                     {"whole", 3.0f},
                                     {"zero", -0.0f},
                                     {"digits", "12"},
                                     {"empty", ""},
                                     {"'; DROP", std::string("a\0\xFF", 3)}};
    {
        Profile profile(folder / "made/on/demand");
        profile.Preferences().Save(values);
        profile.ServiceData().Save({{"int", NAN}});
    }
    Profile profile(folder / "made/on/demand");
    EXPECT_EQ(profile.RecoveryNotice(), "");
    EXPECT_EQ(profile.Preferences().Load(), values);
    EXPECT_TRUE(std::isnan(std::get<float>(profile.ServiceData().Load().at("int"))));
}

TEST_F(ProfileTest, LosesNothingWhenKilledInTheMiddleOfASave) {
    // The low limits are reached in the journal, the high ones when the database itself is half rewritten.
    for (const PreferenceValues& before : {PreferenceValues{}, oldGame})
        for (const rlim_t limit : {100, 9'000, 20'000, 50'000, 90'000}) {
            SCOPED_TRACE(limit);
            if (!before.empty())
                SaveAndClose(before);
            const int status = InChildProcess([&] {
                Profile profile(folder.Path());
                std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
                LimitFileSize(limit);
                profile.Preferences().Save(newGame);
            });
            ASSERT_TRUE(WIFSIGNALED(status));
            ExpectIntact(before);
        }
}

TEST_F(ProfileTest, FailsASaveOnAFullDiskAndSucceedsOnceThereIsRoom) {
    SaveAndClose(oldGame);
    EXPECT_EQ(0, InChildProcess([&] {
                  Profile profile(folder.Path());
                  std::signal(SIGXFSZ, SIG_IGN);
                  LimitFileSize(50'000);
                  EXPECT_THROW(profile.Preferences().Save(newGame), std::runtime_error);
                  LimitFileSize(RLIM_INFINITY);
                  EXPECT_TRUE(ReadProfileFile(file).at("game") == oldGame);
                  profile.Preferences().Save(newGame);
              }));
    ExpectIntact(newGame);
}

TEST_F(ProfileTest, SetsADamagedFileAsideAndFallsBackToTheLastGoodCopy) {
    const std::function<void(std::string&)> damages[] = {
        [](std::string& bytes) { bytes = "not a database at all, whatever its name may say"; },
        [](std::string& bytes) { bytes.clear(); },
        [](std::string& bytes) { bytes[18] = 9; }, // the format version needed for writing
        [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
        [](std::string& bytes) { bytes.replace(4096, 4096, 4096, '\0'); },
        [](std::string& bytes) { bytes[bytes.rfind("aaaa")] = 'b'; },
    };
    int number = 0;
    for (const auto& damage : damages) {
        SCOPED_TRACE(++number);
        SaveAndClose(oldGame);
        std::string bytes = *ReadFile(file);
        damage(bytes);
        WriteFile(file, bytes);

        EXPECT_THAT(Profile(folder.Path()).RecoveryNotice(), HasSubstr("last good copy"));
        EXPECT_TRUE(ReadFile(file + ".damaged-" + std::to_string(number)) == bytes);
        ExpectIntact(oldGame);
    }
}

TEST_F(ProfileTest, TakesASaveWithNoGameInItForAMissingOneButStartsANewGameSilently) {
    const ProfileContents game = {{"game", oldGame}, {"services", {{"rank", 3}}}};
    const ProfileContents servicesAlone = {{"services", {{"device", "d1"}}}};
    const std::string restored = "Your saved game was missing. The last good copy is used instead.";
    const struct {
        const char* what;
        std::optional<ProfileContents> save;
        std::optional<ProfileContents> copy;
        std::string notice;
        ProfileContents played;
    } cases[] = {
        {"missing", std::nullopt, game, restored, game},
        {"emptied", ProfileContents{}, game, restored, game},
        {"with the services alone", servicesAlone, game, restored, game},
        // Before the first game is saved, the services may have saved their own.
        {"never made", std::nullopt, std::nullopt, "", {}},
        {"first saved by the services", servicesAlone, std::nullopt, "", servicesAlone},
        {"and its copy first saved by the services", servicesAlone, servicesAlone, "", servicesAlone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string place = folder / c.what;
        fs::create_directory(place);
        if (c.save)
            WriteProfileFile(place + "/profile.db", *c.save);
        if (c.copy)
            WriteProfileFile(place + "/last-good.db", *c.copy);
        {
            Profile profile(place);
            EXPECT_EQ(profile.RecoveryNotice(), c.notice);
            const auto played = [&](const char* section) {
                return c.played.contains(section) ? c.played.at(section) : PreferenceValues{};
            };
            EXPECT_TRUE(profile.Preferences().Load() == played("game"));
            EXPECT_TRUE(profile.ServiceData().Load() == played("services"));
        }
        if (c.copy == game) {
            EXPECT_TRUE(ReadProfileFile(place + "/last-good.db") == game) << "the good copy was overwritten";
        }
    }
}

TEST_F(ProfileTest, StartsAfreshButKeepsBothFilesWhenBothAreDamaged) {
    WriteFile(file, "one");
    WriteFile(folder / "last-good.db", "two");
    EXPECT_THAT(Profile(folder.Path()).RecoveryNotice(), HasSubstr("afresh"));
    SaveAndClose(newGame);
    ExpectIntact(newGame);
    EXPECT_EQ(ReadFile(file + ".damaged-1"), "one");
    EXPECT_EQ(ReadFile(folder / "last-good.db.damaged-1"), "two");
}

TEST_F(ProfileTest, SavesEverythingAnewWhenTheFileIsDamagedWhilePlaying) {
    Profile profile(folder.Path());
    profile.Preferences().Save(oldGame);
    WriteFile(file, "overwritten by something else");
    profile.ServiceData().Save({{"rank", 3}});
    EXPECT_TRUE(ReadProfileFile(file).at("game") == oldGame);
    EXPECT_EQ(ReadFile(file + ".damaged-1"), "overwritten by something else");
}

TEST_F(ProfileTest, RefusesASecondInstance) {
    {
        const Profile first(folder.Path());
        EXPECT_THAT([&] { Profile second(folder.Path()); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    EXPECT_NO_THROW(Profile(folder.Path()));
}

TEST_F(ProfileTest, MakesItsFolderAgainWhenItIsDeletedWhilePlayingAndSaysSo) {
    std::vector<std::string> told;
    {
        Profile profile(folder.Path(), [&](std::string notice) { told.push_back(std::move(notice)); });
        profile.Preferences().Save(oldGame);
        profile.ServiceData().Save({{"rank", 3}});
        fs::remove_all(folder.Path());
        profile.Preferences().Save(newGame);
        EXPECT_THAT(told, testing::ElementsAre(HasSubstr("deleted while the game ran")));
        EXPECT_THROW(Profile(folder.Path()), FolderTakenError) << "the new folder is not locked";
    }
    ExpectIntact(newGame);
    EXPECT_TRUE((Profile(folder.Path()).ServiceData().Load() == PreferenceValues{{"rank", 3}}));
    EXPECT_TRUE(ReadProfileFile(folder / "last-good.db").at("game") == newGame);
}

TEST_F(ProfileTest, NeverWritesIntoItsDeletedFolderOnceAnotherInstanceHasTakenIt) {
    const std::string copy = folder / "last-good.db";
    const auto expectSecondGame = [&] {
        EXPECT_TRUE(ReadProfileFile(file).at("game") == newGame);
        EXPECT_TRUE(ReadProfileFile(copy).at("game") == newGame);
    };
    {
        Profile first(folder.Path());
        first.Preferences().Save(oldGame);
        fs::remove_all(folder.Path());
        {
            Profile second(folder.Path());
            second.Preferences().Save(newGame);
            EXPECT_THAT([&] { first.Preferences().Save(Game(1, 'c')); },
                        testing::ThrowsMessage<FolderTakenError>(HasSubstr("deleted while the game ran")));
        }
        expectSecondGame();
        // Quit, the second leaves its game behind, which is no more the first one's to overwrite.
        EXPECT_THROW(first.Preferences().Save(Game(2, 'c')), FolderTakenError);
    }
    expectSecondGame();
}

TEST_F(ProfileTest, KeepsItsLastSaveWhenItsFolderIsDeletedJustBeforeItEnds) {
    {
        Profile profile(folder.Path());
        profile.Preferences().Save(oldGame);
        fs::remove_all(folder.Path());
    } // the copy at the end makes the folder again
    ExpectIntact(oldGame);
}

TEST_F(ProfileTest, MakesItsFolderAgainAndSaysSoWhenItIsDeletedAgainAfterAnotherInstanceQuit) {
    std::vector<std::string> told;
    {
        Profile first(folder.Path(), [&](std::string notice) { told.push_back(std::move(notice)); });
        first.Preferences().Save(oldGame);
        fs::remove_all(folder.Path());
        Profile(folder.Path()).Preferences().Save(Game(1, 'c'));
        EXPECT_THROW(first.Preferences().Save(Game(2, 'c')), FolderTakenError);
        fs::remove_all(folder.Path());
        first.Preferences().Save(newGame);
        EXPECT_THAT(told, testing::ElementsAre(HasSubstr("deleted while the game ran")));
    }
    ExpectIntact(newGame);
}

TEST_F(ProfileTest, BringsUpToDateALastGoodCopyThatMayNotBeWrittenButNeverOneFoundDamaged) {
    const std::string copy = folder / "last-good.db";
    const auto makeReadOnly = [](const std::string& path) { fs::permissions(path, static_cast<fs::perms>(0444)); };
    fs::permissions(folder.Path(), fs::perms::all); // for the ordinary user
    EXPECT_EQ(0, InChildProcess([&] {
                  BecomeOrdinaryUser();
                  SaveAndClose(oldGame);
                  makeReadOnly(copy);
                  SaveAndClose(newGame);
                  EXPECT_TRUE(ReadProfileFile(copy).at("game") == newGame);

                  // Damaged while the game runs, after it was read, and put back read-only.
                  makeReadOnly(copy);
                  Profile profile(folder.Path());
                  WriteFile(copy + ".tmp", "damaged");
                  makeReadOnly(copy + ".tmp");
                  fs::rename(copy + ".tmp", copy);
                  profile.Preferences().Save(oldGame);
              }));
    EXPECT_EQ(ReadFile(copy + ".damaged-1"), "damaged");
    WriteFile(file, "damaged as well");
    EXPECT_THAT(Profile(folder.Path()).RecoveryNotice(), HasSubstr("last good copy"));
    ExpectIntact(oldGame);
}

TEST_F(ProfileTest, PlaysFromAReadOnlyFolderButRefusesAnUnreadableFile) {
    SaveAndClose(oldGame);
    for (const std::string& path : {file, folder / "last-good.db", folder.Path()})
        fs::permissions(path, static_cast<fs::perms>(0555));
    EXPECT_EQ(0, InChildProcess([&] {
                  BecomeOrdinaryUser();
                  ExpectIntact(oldGame);
                  EXPECT_THROW(SaveAndClose(newGame), std::runtime_error);

                  Profile homeless(folder / "cannot-be-made");
                  EXPECT_THROW(homeless.Preferences().Save(newGame), std::runtime_error);
              }));

    fs::permissions(file, fs::perms::none);
    EXPECT_EQ(0, InChildProcess([&] {
                  BecomeOrdinaryUser();
                  EXPECT_THROW(Profile(folder.Path()), std::runtime_error);
              }));
}
