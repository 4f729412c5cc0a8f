/*
 * Drives real profiles in a temporary folder through saves, crashes, full disks, damage, locks and
 * deleted folders, then judges the files left behind. A typical test saves through a profile,
 * spoils or holds profile.db or last-good.db, and saves or opens again to see what is kept and
 * what the player is told. Whatever alters the process itself, such as a file size limit, a signal
 * handler or the user, happens in a forked child, whose wait status carries the verdict back. The
 * locks of another program come from the sqlite3 command, which has to be installed for those
 * tests.
 */
#include "desktop/storage/Profile.h"

#include "engine/base/Files.h"
#include "support/TemporaryFolder.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <future>
#include <thread>

using namespace desktop;
using namespace engine;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

// The filling tells which save a game came from, and the count sets its size: 40 keys make 20,000
// bytes of values, 200 make 100,000. Keys start at key0 in each game, so a larger game overwrites
// the values of a smaller one as well as adding its own.
PreferenceValues Game(int keyCount, char filling) {
    PreferenceValues values;
    for (int i = 0; i < keyCount; ++i)
        values["key" + std::to_string(i)] = std::string(500, filling);
    return values;
}

// Returns the wait status; 0 when the function returned and all its expectations held.
int InChildProcess(const std::function<void()>& function) {
    // The child gets a copy of the whole test, the failures recorded so far included, so
    // HasFailure below counts those too.
    const pid_t child = fork();
    if (child == 0) {
        EXPECT_NO_THROW(function());
        // _exit neither flushes the streams nor runs destructors. The flush saves the messages of
        // failed expectations, and the missing destructors leave the fixture's folder to the
        // parent, which still uses it.
        std::fflush(stdout);
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    // Not 0 to begin with, so that a fork or a wait that fails is not taken for a child that
    // passed.
    int status = -1;
    waitpid(child, &status, 0);
    return status;
}

// A write beyond this size fails, and raises SIGXFSZ.
void LimitFileSize(rlim_t bytes) {
    // Only the soft limit is lowered. The hard one stays unlimited, so that the same process can
    // lift the limit again later without being root.
    const rlimit limit{bytes, RLIM_INFINITY};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

// Permissions mean nothing to root.
void BecomeOrdinaryUser() {
    if (geteuid() == 0) {
        // When root calls setuid there is no way back, so this belongs inside InChildProcess; in
        // the test's own process it would change the user for the tests that follow.
        ASSERT_EQ(setuid(65534), 0);
    }
}

// Another program, the sqlite3 command, reading the file in a transaction that it keeps open until released.
class HeldRead {
public:
    // With "BEGIN EXCLUSIVE" it is held as another program's write is, which keeps out readers too.
    explicit HeldRead(const std::string& path, const std::string& begin = "BEGIN") {
        // One pipe leads to the command's standard input and one from its standard output. Index 0
        // is the end to read from, index 1 the end to write to.
        int commands[2];
        int answers[2];
        if (pipe(commands) != 0 || pipe(answers) != 0)
            throw std::runtime_error("no pipe for sqlite3");
        child = fork();
        if (child == 0) {
            dup2(commands[0], STDIN_FILENO);
            dup2(answers[1], STDOUT_FILENO);
            // The command must not keep the writing end of its own input: it would then never see
            // that input end, and the wait in Release would last forever.
            for (const int end : {commands[0], commands[1], answers[0], answers[1]})
                close(end);
            execlp("sqlite3", "sqlite3", path.c_str(), nullptr);
            // Reached only when sqlite3 could not be started. Its end of the output then closes,
            // the read below gets 0 bytes, and IsHeld is false.
            _exit(127);
        }
        close(commands[0]);
        close(answers[1]);
        input = commands[1];
        output = answers[0];
        // A plain BEGIN takes no lock yet; the first read does. The count therefore both takes the
        // lock and, once its line arrives, proves that it is held.
        Send(begin + "; SELECT count(*) FROM preferences;");
        pollfd answer{output, POLLIN, 0};
        char line[64];
        // Waits up to 30 s for the answer. poll also returns 1 when the other end has merely
        // closed, so only bytes actually read count as an answer.
        isHeld = poll(&answer, 1, 30'000) == 1 && read(output, line, sizeof line) > 0;
    }
    ~HeldRead() { Release(); }

    bool IsHeld() const { return isHeld; }

    // May be called more than once: the first call sets child to 0, and the destructor then finds
    // nothing left to do.
    void Release() {
        if (child <= 0)
            return;
        // The order matters. The commit ends the transaction, closing the input lets the command
        // finish, and the wait makes sure that its locks are gone when this returns.
        Send("COMMIT;");
        close(input);
        close(output);
        waitpid(std::exchange(child, 0), nullptr, 0);
    }

private:
    void Send(const std::string& sql) {
        const std::string line = sql + '\n';
        EXPECT_EQ(write(input, line.data(), line.size()), static_cast<ssize_t>(line.size()));
    }

    // 0 before the fork and after the release, negative if the fork failed; Release has nothing to
    // end in any of these cases.
    pid_t child = 0;
    int input = -1;
    int output = -1;
    bool isHeld = false;
};
// What a failed save of the game tells the player.
FailedSave FailToSave(Profile& profile, const PreferenceValues& values) {
    try {
        profile.Preferences().Save(values);
    } catch (const std::exception& error) {
        return profile.Preferences().Explain(error);
    }
    // Records the failure without ending the test, so callers still get a result, an empty one, to
    // compare with what they expected.
    ADD_FAILURE() << "the save worked";
    return {};
}

class ProfileTest : public testing::Test {
protected:
    // The profile is a temporary that lives to the end of the statement, so on return it is
    // closed, its lock is released and the last good copy is up to date.
    void SaveAndClose(const PreferenceValues& values) { Profile(folder.Path()).Preferences().Save(values); }

    // Opens the profile afresh, so it judges what is on disk and not what some instance remembers.
    // An empty notice means that nothing had to be restored. The games are compared inside
    // EXPECT_TRUE, which keeps a mismatch from printing up to 100,000 bytes.
    void ExpectIntact(const PreferenceValues& values) {
        Profile profile(folder.Path());
        EXPECT_EQ(profile.RecoveryNotice(), "");
        EXPECT_TRUE(profile.Preferences().Load() == values);
    }

    TestLog log;
    TemporaryFolder folder;
    // Built from folder, so it has to stay declared after it: members are initialised in the order
    // of their declaration.
    const std::string file = folder / "profile.db";
    const PreferenceValues oldGame = Game(40, 'a');
    const PreferenceValues newGame = Game(200, 'b');
};

} // namespace

TEST_F(ProfileTest, KeepsEachKindOfValueAndTheTwoStoresApart) {
    // Each value could come back as something else: 3.0f as the int 3, the text "12" as a number,
    // the empty text as nothing, the last value cut at its zero byte. The variant's comparison
    // also compares the kind held, so 3 would not equal 3.0f. The last key would break a statement
    // put together by pasting text.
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
        // Uses the key "int" on purpose, which the preferences hold too: if the stores shared
        // their keys, one would overwrite the other.
        profile.ServiceData().Save({{"int", NAN}});
    }
    Profile profile(folder / "made/on/demand");
    EXPECT_EQ(profile.RecoveryNotice(), "");
    EXPECT_EQ(profile.Preferences().Load(), values);
    // NaN is unequal even to itself, so comparing the loaded values with the saved ones could not
    // succeed here.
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
                // SIGKILL cannot be caught, so the process stops at the very write that crosses
                // the limit, with no rollback and no destructor. What is then on disk must be
                // enough for the next start to restore the earlier state.
                std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
                // Set after the profile is open, so that the limit strikes the save and not the
                // opening.
                LimitFileSize(limit);
                profile.Preferences().Save(newGame);
            });
            // The new game holds 100,000 bytes of values, more than the highest limit of 90,000. A
            // child that exited normally would mean that the save was never interrupted.
            ASSERT_TRUE(WIFSIGNALED(status));
            ExpectIntact(before);
        }
}

// A limit on the size of files (ulimit -f) stands for a full disk. It is told as one wherever the save meets it: in the
// journal, as the database is half rewritten, or as the transaction commits.
TEST_F(ProfileTest, FailsASaveOnAFullDiskAndSucceedsOnceThereIsRoom) {
    SaveAndClose(oldGame);
    for (const rlim_t limit : {9'000, 20'000, 50'000, 90'000})
        EXPECT_EQ(0, InChildProcess([&] {
                      Profile profile(folder.Path());
                      // With the signal ignored, the write that crosses the limit returns an error
                      // instead of ending the process, and the save has to report it.
                      std::signal(SIGXFSZ, SIG_IGN);
                      LimitFileSize(limit);
                      const FailedSave failure = FailToSave(profile, newGame);
                      EXPECT_EQ(failure.obstacle, SaveObstacle::FullDisk) << limit << ": " << failure.reason;
                      LimitFileSize(RLIM_INFINITY);
                      // Read while the profile that failed is still open: the failed save must
                      // already have been undone, not just when the profile closes. The next limit
                      // in the loop relies on the old game being there as well.
                      EXPECT_TRUE(ReadProfileFile(file).at("game") == oldGame);
                  }))
            << limit;
    EXPECT_EQ(0, InChildProcess([&] {
                  Profile profile(folder.Path());
                  std::signal(SIGXFSZ, SIG_IGN);
                  LimitFileSize(50'000);
                  // The same instance saves again once there is room, so the failure must not
                  // leave it inside a half-finished transaction.
                  EXPECT_THROW(profile.Preferences().Save(newGame), std::runtime_error);
                  LimitFileSize(RLIM_INFINITY);
                  profile.Preferences().Save(newGame);
              }));
    ExpectIntact(newGame);
}

TEST_F(ProfileTest, WaitsAtTheEndForAFileThatAnotherProgramReadsButOnlyBrieflyInPlay) {
    Profile profile(folder.Path());
    profile.Preferences().Save(oldGame);
    HeldRead held(file);
    ASSERT_TRUE(held.IsHeld()) << "sqlite3 never answered";

    // In play the game would stand still: the save gives up within a fraction of a second, to be tried again later.
    // The bound is loose, for a busy machine, but far below the seconds that the end waits.
    const auto expectBriefInPlay = [&](const char* when) {
        // Checks two things at once: that the save fails because of the lock, and that it does so
        // in under 1.5 s.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_THAT([&] { profile.Preferences().Save(newGame); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("locked")))
            << when;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500))
            << "a save in play waited for seconds " << when;
    };
    expectBriefInPlay("before the end");
    // An end that is called off must bring back the short wait, or the next save in play would
    // stand still for seconds.
    profile.Preferences().SetEnding(true);
    profile.Preferences().SetEnding(false);
    expectBriefInPlay("after an end that was called off");

    profile.Preferences().SetEnding(true);
    // Runs on a thread of its own, because this thread must release the read that the save waits
    // for.
    auto saving = std::async(std::launch::async, [&] { profile.Preferences().Save(newGame); });
    // A save waiting to commit keeps new readers out, so a read that is refused is the sign that it waits. The read
    // is held on for a second after it, far longer than a save in play waits.
    const auto isRefused = [&] {
        try {
            ReadProfileFile(file);
            return false;
        } catch (const std::runtime_error&) {
            return true;
        }
    };
    // Set at the first refusal only, so the second that the read is held on is counted from there.
    std::optional<std::chrono::steady_clock::time_point> refused;
    // At least 10 ms a try makes about 30 s before the test gives up on ever seeing a refusal.
    for (int tries = 0; tries < 3'000; ++tries) {
        // A save that is over while the read is still held did not wait; get below then rethrows
        // its error.
        if (saving.wait_for(std::chrono::milliseconds(10)) == std::future_status::ready)
            break;
        if (isRefused() && !refused)
            refused = std::chrono::steady_clock::now();
        if (refused && std::chrono::steady_clock::now() - *refused > std::chrono::seconds(1))
            break;
    }
    // Has to come before get, which would otherwise block until the save gave up.
    held.Release();
    EXPECT_NO_THROW(saving.get()) << "the save at the end did not wait for the read";
    EXPECT_TRUE(refused) << "the save at the end never came to its commit";
    EXPECT_TRUE(ReadProfileFile(file).at("game") == newGame);
}

TEST_F(ProfileTest, WaitsAtTheStartForALastGoodCopyThatAnotherProgramWrites) {
    SaveAndClose(oldGame);
    const std::string copy = folder / "last-good.db";
    HeldRead held(copy, "BEGIN EXCLUSIVE");
    ASSERT_TRUE(held.IsHeld()) << "sqlite3 never answered";

    // The start blocks on the held copy, so it runs on another thread while this one decides when
    // to let go.
    auto notice = std::async(std::launch::async, [&] { return Profile(folder.Path()).RecoveryNotice(); });
    // Held for a second at the most, well within what the start waits; a start that does not wait is over by then.
    static_cast<void>(notice.wait_for(std::chrono::seconds(1)));
    held.Release();
    EXPECT_EQ(notice.get(), "");
    // A copy that is locked must not be mistaken for a damaged one; setting it aside would take
    // the file from under the program writing it.
    EXPECT_FALSE(fs::exists(copy + ".damaged-1")) << "a copy that another program was writing was set aside";
    ExpectIntact(oldGame);
}

TEST_F(ProfileTest, SharesOneWaitAtTheEndBetweenItsSavesAndTheLastGoodCopy) {
    // Optional, so that the test can close the profile at a chosen moment and time it.
    std::optional<Profile> profile(std::in_place, folder.Path());
    profile->Preferences().Save(oldGame); // which leaves the copy to be brought up to date at the end
    HeldRead heldSave(file);
    // This command inherits the test's end of the first one's input pipe, and so the first cannot
    // see its input end while this one runs. Release this one first, as below; the other way
    // round, the first release would wait without end.
    HeldRead heldCopy(folder / "last-good.db");
    ASSERT_TRUE(heldSave.IsHeld() && heldCopy.IsHeld()) << "sqlite3 never answered";

    profile->Preferences().SetEnding(true);
    EXPECT_THROW(profile->Preferences().Save(newGame), std::runtime_error); // which spends the whole wait
    // Each of these would wait as long as a save in play if the spent wait left them that, 2 s together.
    const auto spent = std::chrono::steady_clock::now();
    // Twenty saves of about 0.1 s each would take the 2 s named above, so a bound of 1 s tells
    // them from saves that give up at once.
    for (int save = 0; save < 20; ++save)
        EXPECT_THROW(profile->ServiceData().Save({{"save", save}}), std::runtime_error);
    EXPECT_LT(std::chrono::steady_clock::now() - spent, std::chrono::seconds(1))
        << "the saves after the wait was spent still waited";
    // The copy, brought up to date as the profile closes, has no wait of its own.
    const auto closing = std::chrono::steady_clock::now();
    profile.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - closing, std::chrono::seconds(2))
        << "the last good copy waited afresh";
    heldCopy.Release();
    // The copy exists from the opening of the new profile, which is why its preferences could be
    // counted above, but the game was saved later. Finding "game" in it would mean that it was
    // written despite the lock.
    EXPECT_FALSE(ReadProfileFile(folder / "last-good.db").contains("game"))
        << "the copy was written while another program held it";
}

TEST_F(ProfileTest, LeavesALastGoodCopyHeldPastTheStartsWaitInPlaceAndBringsItUpToDateAtALaterSave) {
    SaveAndClose(oldGame);
    const std::string copy = folder / "last-good.db";
    HeldRead held(copy, "BEGIN EXCLUSIVE");
    ASSERT_TRUE(held.IsHeld()) << "sqlite3 never answered";

    Profile profile(folder.Path()); // after the whole of the start's wait
    EXPECT_EQ(profile.RecoveryNotice(), "");
    EXPECT_TRUE(profile.Preferences().Load() == oldGame);
    EXPECT_FALSE(fs::exists(copy + ".damaged-1")) << "a copy that another program held was set aside";
    profile.Preferences().Save(newGame); // with the copy still held, which keeps no save from being made
    held.Release();
    EXPECT_TRUE(ReadProfileFile(file).at("game") == newGame);
    // The save went through while its copy could not be written, so for now the copy is one game
    // behind.
    EXPECT_TRUE(ReadProfileFile(copy).at("game") == oldGame);

    // Differs from both earlier games, so the copy shows whether it received this very save.
    const PreferenceValues later = Game(40, 'c');
    profile.Preferences().Save(later);
    EXPECT_TRUE(ReadProfileFile(copy).at("game") == later) << "the copy was not brought up to date at a later save";
}

TEST_F(ProfileTest, SetsADamagedFileAsideAndFallsBackToTheLastGoodCopy) {
    // From crude to subtle: other text, an empty file, a changed header byte, a file cut in half,
    // a block of zeros with the length kept, and at last one letter inside a stored value. That
    // last one leaves the structure of the database whole, so it is noticed only if the contents
    // are checked too.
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
        // Counts along with the names of the files set aside: earlier ones stay in the folder, so
        // the third damage must end up in .damaged-3.
        SCOPED_TRACE(++number);
        SaveAndClose(oldGame);
        std::string bytes = *ReadFile(file);
        damage(bytes);
        WriteFile(file, bytes);

        EXPECT_THAT(Profile(folder.Path()).RecoveryNotice(), HasSubstr("last good copy"));
        // The damaged file is kept byte for byte, so that something may still be recovered from
        // it.
        EXPECT_TRUE(ReadFile(file + ".damaged-" + std::to_string(number)) == bytes);
        // A second start finds nothing to tell: the restored game was written back to the file,
        // not just loaded.
        ExpectIntact(oldGame);
    }
}

TEST_F(ProfileTest, TakesASaveWithNoGameInItForAMissingOneButStartsANewGameSilently) {
    const ProfileContents game = {{"game", oldGame}, {"services", {{"rank", 3}}}};
    const ProfileContents servicesAlone = {{"services", {{"device", "d1"}}}};
    const std::string restored = "Your saved game was missing. The last good copy is used instead.";
    const struct {
        const char* what;
        // nullopt means that the file is not made at all; empty contents mean a sound file with
        // nothing in it. Both count as a missing game when the copy has one.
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
                // A section that was never saved is expected to load as empty values rather than
                // to fail.
                return c.played.contains(section) ? c.played.at(section) : PreferenceValues{};
            };
            EXPECT_TRUE(profile.Preferences().Load() == played("game"));
            // For the save with the services alone, this expects the copy's rank and not the
            // save's device: the copy replaces the save as a whole and is not merged with it.
            EXPECT_TRUE(profile.ServiceData().Load() == played("services"));
        }
        // Looked at after the profile has closed, since closing may write the copy too.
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
    // Saves only the services, yet finds the damage and must write the game as well, which by now
    // exists only in memory.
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
    // The lock goes with the instance that held it, so a profile that was closed does not block
    // the next start.
    EXPECT_NO_THROW(Profile(folder.Path()));
}

TEST_F(ProfileTest, MakesItsFolderAgainWhenItIsDeletedWhilePlayingAndSaysSo) {
    std::vector<std::string> told;
    {
        Profile profile(folder.Path(), [&](std::string notice) { told.push_back(std::move(notice)); });
        profile.Preferences().Save(oldGame);
        profile.ServiceData().Save({{"rank", 3}});
        fs::remove_all(folder.Path());
        // Only the game is saved after the deletion, yet the services' rank is expected back too:
        // a folder made again gets everything the profile holds.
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
            // The first instance's lock went with the deleted folder, so it must notice that the
            // folder now at this path belongs to another.
            EXPECT_THAT([&] { first.Preferences().Save(Game(1, 'c')); },
                        testing::ThrowsMessage<FolderTakenError>(HasSubstr("deleted while the game ran")));
        }
        expectSecondGame();
        // Quit, the second leaves its game behind, which is no more the first one's to overwrite.
        EXPECT_THROW(first.Preferences().Save(Game(2, 'c')), FolderTakenError);
    }
    // Checked again once the first has closed, because closing brings the copy up to date and must
    // leave the other's files alone as well.
    expectSecondGame();
}

// Each says, in the question at the end, what the player can do about it.
TEST_F(ProfileTest, TellsWhatKeepsASaveFromTheFolderOnceItIsGone) {
    // The folder played from has a parent of its own, so a case can remove or replace the whole
    // path without touching the other profile beside it.
    const std::string parent = folder / "parent";
    const std::string played = parent + "/profile";
    const std::string another = folder / "another";
    Profile(another).Preferences().Save(oldGame);
    const struct {
        const char* name;
        std::function<void()> spoil;
        SaveObstacle obstacle;
    } cases[] = {
        {"a file in the folder's place", [&] { WriteFile(played, "x"); }, SaveObstacle::NoFolder},
        {"a file in its path",
         [&] {
             fs::remove_all(parent);
             WriteFile(parent, "x");
         },
         SaveObstacle::NoFolder},
        {"a saved game of another", [&] { Profile(played).Preferences().Save(newGame); }, SaveObstacle::FolderTaken},
        {"a link to another profile", [&] { fs::create_directory_symlink(another, played); },
         SaveObstacle::FolderTaken},
    };
    // Each case starts from an empty parent, saves once while all is well, loses the folder and
    // gets the obstacle in its place. Only the save after that is expected to fail.
    for (const auto& c : cases) {
        fs::remove_all(parent);
        fs::create_directories(parent);
        Profile profile(played);
        profile.Preferences().Save(oldGame);
        fs::remove_all(played);
        c.spoil();
        const FailedSave failure = FailToSave(profile, Game(1, 'c'));
        EXPECT_EQ(failure.obstacle, c.obstacle) << c.name << ": " << failure.reason;
        EXPECT_EQ(failure.folder, played) << c.name;
    }
}

TEST_F(ProfileTest, KeepsItsLastSaveWhenItsFolderIsDeletedJustBeforeItEnds) {
    {
        Profile profile(folder.Path());
        profile.Preferences().Save(oldGame);
        // No save follows, so only the closing of the profile can bring the game back.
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
        // One statement makes the folder, saves a game in it and quits, so the folder is taken
        // although no one holds its lock any more.
        Profile(folder.Path()).Preferences().Save(Game(1, 'c'));
        EXPECT_THROW(first.Preferences().Save(Game(2, 'c')), FolderTakenError);
        fs::remove_all(folder.Path());
        first.Preferences().Save(newGame);
        // Exactly one notice for two deletions: the refused save threw instead, and only the save
        // that made the folder again told of it.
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
                  // Saved after the change of user, so that the files belong to the user who later
                  // has to replace them.
                  SaveAndClose(oldGame);
                  makeReadOnly(copy);
                  SaveAndClose(newGame);
                  EXPECT_TRUE(ReadProfileFile(copy).at("game") == newGame);

                  // Damaged while the game runs, after it was read, and put back read-only.
                  makeReadOnly(copy);
                  Profile profile(folder.Path());
                  // Written under another name and then renamed, which puts a different file in
                  // the copy's place instead of changing one that the profile may have open.
                  WriteFile(copy + ".tmp", "damaged");
                  makeReadOnly(copy + ".tmp");
                  fs::rename(copy + ".tmp", copy);
                  profile.Preferences().Save(oldGame);
              }));
    EXPECT_EQ(ReadFile(copy + ".damaged-1"), "damaged");
    // With the save damaged too, the game can only come from the copy. This shows that a fresh
    // copy was written after the damaged one had been set aside.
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
                  Profile readOnly(folder.Path());
                  const FailedSave failure = FailToSave(readOnly, newGame);
                  EXPECT_EQ(failure.obstacle, SaveObstacle::NoPermission) << failure.reason;

                  // A folder that cannot be made does not stop the game from starting; only the
                  // save fails.
                  Profile homeless(folder / "cannot-be-made");
                  EXPECT_EQ(FailToSave(homeless, newGame).obstacle, SaveObstacle::NoPermission);
              }));

    fs::permissions(file, fs::perms::none);
    EXPECT_EQ(0, InChildProcess([&] {
                  BecomeOrdinaryUser();
                  // An unreadable file is not a damaged one: the game may still be in it, so the
                  // start stops instead of falling back to the copy.
                  EXPECT_THROW(Profile(folder.Path()), std::runtime_error);
              }));
}

TEST_F(ProfileTest, SetsAsideALastGoodCopyThatCannotBeReadButNeverTheOnlyGameThereIs) {
    const std::string copy = folder / "last-good.db";
    const auto cutAWriteShort = [&] {
        // The journal has room, the copy does not: as when a second signal ends the game in the middle of its copy.
        InChildProcess([&] {
            std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
            // The journal keeps the former contents of what is overwritten, about the 20,000 bytes
            // of the old game, and so fits. The copy has to grow past 100,000 bytes and does not.
            LimitFileSize(50'000);
            WriteProfileFile(copy, {{"game", newGame}});
        });
        ASSERT_TRUE(fs::exists(copy + "-journal"));
        // SQLite would undo the interrupted write from the journal at the next opening, but it
        // cannot do that in a file it may not write.
        fs::permissions(copy, static_cast<fs::perms>(0444));
    };
    const auto makeUnreadable = [&] { fs::permissions(copy, fs::perms::none); };
    fs::permissions(folder.Path(), fs::perms::all); // for the ordinary user
    EXPECT_EQ(
        0, InChildProcess([&] {
            BecomeOrdinaryUser();
            const struct {
                const char* what;
                std::function<void()> spoil;
                const char* told;
            } cases[] = {
                {"read-only, beside the journal of a write cut short", cutAWriteShort, "a write to it was cut short"},
                {"not to be read", makeUnreadable, "could not be read"},
            };
            int number = 0;
            for (const auto& c : cases) {
                SCOPED_TRACE(c.what);
                SaveAndClose(oldGame);
                c.spoil();
                {
                    Profile profile(folder.Path());
                    EXPECT_THAT(profile.RecoveryNotice(), HasSubstr(c.told));
                    EXPECT_THAT(profile.RecoveryNotice(), HasSubstr("set aside"));
                    EXPECT_TRUE(profile.Preferences().Load() == oldGame);
                }
                EXPECT_TRUE(ReadProfileFile(copy).at("game") == oldGame);
                EXPECT_TRUE(fs::exists(copy + ".damaged-" + std::to_string(++number)));
                // A journal left under this name would be taken as belonging to the new copy, and
                // would be rolled back into it.
                EXPECT_FALSE(fs::exists(copy + "-journal"));
            }
            EXPECT_TRUE(fs::exists(copy + ".damaged-1-journal")) << "the journal was not kept with its copy";

            // Without a save, the copy may hold the only game there is.
            fs::remove(file);
            makeUnreadable();
            EXPECT_THROW(Profile(folder.Path()), std::runtime_error);
        }));
}
